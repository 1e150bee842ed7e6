// The classroom: its side panel rows, the views it moves between, the board and the hero
// replay map, on the generated templates.

#include "ClassroomFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderComponents.h"
#include "game/data/GameModels.h"
#include "game/ui/classroom/ButtonMonsterSlot.h"
#include "game/ui/classroom/ClassroomCameraSlot.h"
#include "game/ui/classroom/LevelSteveSlot.h"
#include "game/ui/classroom/PopupClassroom.h"
#include "game/ui/classroom/PopupSteveMap.h"
#include "game/ui/classroom/UI_ButtonSteve.h"
#include "game/ui/classroom/UI_ClassroomCamera.h"
#include "game/ui/hud/UI_Monster.h"
#include "game/ui/slots/MonsterSlot.h"
#include "game/ui/classroom/UI_ClassroomBoard.h"
#include "game/ui/classroom/UI_LessonStats.h"

namespace classroom_test {
namespace {

using MonsterType = GameEnum::MonsterType;

// The classroom's panels over a small room: one camera placement per camera type, a touch
// area and a highlighted figure per pupil, and the board.
class Classroom : public ClassroomTest {
protected:
    // The order matters: the template brings the popup that Instance() returns, and the room must
    // stand before the frame runs, since the camera switcher picks its first view from the
    // placements it was given.
    Classroom() {
        menu = &world.CreateObject("Menu");
        Load("ui/menu/PopupClassroom");
        BuildRoom();
        classroom = PopupClassroom::Instance();
        classroom->HideList = {menu};
        Frame();  // the camera switcher's first frame: the school's view
    }
    void BuildRoom() {
        auto& cameras = Make<UI_ClassroomCamera>("Cameras");
        for (int type = 0; type < 10; ++type) {
            engine::GameObject& o = world.CreateObject("Camera." + std::string(kCameraNames[type]), &cameras.gameObject());
            o.AddComponent<engine::Camera>().depth = 1;
            auto& slot = o.AddComponent<ClassroomCameraSlot>();
            // The loop number is both the enum value and the index into kCameraNames, so that
            // table must keep the order of ClassroomCameraType. Type 3, for example, becomes
            // "Camera.Creeper".
            slot.Type = static_cast<GameEnum::ClassroomCameraType>(type);
            cameras.Slots.push_back(&slot);
        }
        auto& figures = Make<UI_Monster>("Figures");
        for (const MonsterConfig& monster : MonsterModels::DataList) {
            const std::string name(monster.Name);
            auto& touch = world.CreateObject("Seat." + name).AddComponent<ButtonMonsterSlot>();
            touch.Type = monster.Type;
            // The camera is matched by name because monsters and cameras are numbered differently:
            // Zombie is monster 5 in these tests but camera type 6, as School and Steve come first
            // in the camera list.
            touch.ClassroomCameraType = CameraOf(name);
            // The touch area and the figure share one object, which is why Highlighted() reports
            // the same "Seat." names that PressPupil() looks up.
            auto& figure = touch.gameObject().AddComponent<MonsterSlot>();
            figure.Type = monster.Type;
            figure.Eye = &world.CreateObject("Eye", &touch.gameObject());
            // The highlight starts switched off, so a lit one in a test can come only from a
            // press.
            figure.Eye->SetActive(false);
            figures.Slots.push_back(&figure);
        }
        auto& board = Make<UI_ClassroomBoard>("Board");
        board.TxtLesson = &world.CreateObject("Lesson", &board.gameObject()).AddComponent<engine::WorldText>();
        board.TxtLessonTitle = &world.CreateObject("Title", &board.gameObject()).AddComponent<engine::WorldText>();
    }
    static constexpr const char* kCameraNames[] = {"School", "Steve",  "Skeleton", "Creeper", "Wither",
                                                   "Slime",  "Zombie", "Ghost",    "Elderman", "ZombiePig"};
    static GameEnum::ClassroomCameraType CameraOf(const std::string& name) {
        for (int type = 0; type < 10; ++type)
            if (name == kCameraNames[type]) return static_cast<GameEnum::ClassroomCameraType>(type);
        // A name missing from the table falls back to the school's view, which the pupil test
        // would then report as a wrong camera.
        return GameEnum::ClassroomCameraType::School;
    }
    // Calls the handler directly instead of tapping the screen, since the seats are room objects
    // outside the canvas. Find sees active objects only, so the seat must be active or the lookup
    // yields null.
    void PressPupil(const std::string& name) { Find("Seat." + name)->GetComponent<ButtonMonsterSlot>()->OnPointerDown(engine::PointerEvent{}); }
    // The names of the live camera placements.
    std::vector<std::string> LiveCameras() const {
        std::vector<std::string> names;
        // Goes through the cameras in the world and keeps those active in the hierarchy. The tests
        // compare the whole list, so a view left on beside the new one fails them.
        for (engine::Camera* camera : world.FindAll<engine::Camera>())
            if (camera->gameObject().activeInHierarchy()) names.push_back(camera->gameObject().name());
        return names;
    }
    std::vector<std::string> Highlighted() const {
        std::vector<std::string> names;
        for (MonsterSlot* figure : world.FindAll<MonsterSlot>())
            if (figure->Eye.Get()->activeSelf()) names.push_back(figure->gameObject().name());
        return names;
    }
    // The slide runs from -229 at the left edge to 230 at rest.
    float PanelX() const { return Find("SidePanel")->transform().localPosition().x; }

    engine::GameObject* menu = nullptr;
    PopupClassroom* classroom = nullptr;
};

TEST_F(Classroom, EachLessonRowShowsTheGradeThePointersPlayOrTheLock) {
    // The arguments are monster, lesson id and points. Rows count from 1 and lesson ids from 0, so
    // this pass of lesson 2 by monster 1, Elderman, shows in row 3 as "B".
    Pass(1, 2, 4);
    // Zero points still count as a pass: row 1 must show "F" and a play button, not the lock of a
    // lesson never played.
    Pass(1, 0, 0);
    Pointer(3, 1);
    classroom->Show();
    UI_LessonStats::Instance()->Show(MonsterType::Elderman);
    EXPECT_EQ(TextOf("SidePanel/MonsterName"), "Elderman");
    const struct {
        int row;
        const char* title;
        const char* grade;  // nullptr: no grade circle
        bool play;
    } rows[] = {
        {1, "Prison escape", "F", true},  // passed with 0 points
        {2, "Parkour", nullptr, false},
        {3, "Squid Game", "B", true},  // lesson id 2, 4 points
        {4, "Siren Head", "/", true},  // the progress pointer's lesson for this monster
        {5, "Zombie Apocalypse", nullptr, false},
    };
    for (const auto& r : rows) {
        const std::string row = "LessonRow." + std::to_string(r.row);
        SCOPED_TRACE(row);
        EXPECT_EQ(TextOf(row + "/Lesson"), "LESSON " + std::to_string(r.row));
        EXPECT_EQ(TextOf(row + "/Title"), r.title);
        EXPECT_EQ(Shown(row + "/Grade"), r.grade != nullptr);
        if (r.grade) {
            EXPECT_EQ(TextOf(row + "/Grade/Point"), r.grade);
        }
        // Play and lock exclude each other, and a grade circle comes with play in all five rows,
        // even for the unpassed pointer lesson, which shows "/".
        EXPECT_EQ(Shown(row + "/Play"), r.play);
        EXPECT_EQ(Shown(row + "/Lock"), !r.play);
    }
    // The pointer still holds lesson 3 with monster 1. Creeper is another monster, so row 4 goes
    // from play to lock, which also shows that a second Show() rewrites the rows.
    UI_LessonStats::Instance()->Show(MonsterType::Creeper);
    EXPECT_FALSE(Shown("LessonRow.4/Play")) << "the pointer names another monster";
    EXPECT_TRUE(Shown("LessonRow.4/Lock"));
}

TEST_F(Classroom, PlayOnARowStartsThatLessonWithThePanelsMonsterOutOfHerobrineMode) {
    // The pointer at lesson 2 and monster 5 unlocks row 3 for Zombie. Without a pass or this
    // pointer the row would be locked and have no play button to click.
    Pointer(2, 5);
    GameModels::IsHerobrine = true;
    classroom->Show();
    PressPupil("Zombie");
    // Click aims at the centre of the object, so the slide has to finish first; 0.6 seconds is
    // longer than the 0.55 within which the panel is known to settle.
    Seconds(0.6);  // the panels are in place
    ASSERT_TRUE(Shown("LessonRow.3/Play"));
    EXPECT_EQ(Click("LessonRow.3/Play"), engine::PointerResult::Done);
    EXPECT_EQ(GameModels::CurrentLessonId, 2);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 5);
    EXPECT_FALSE(GameModels::IsHerobrine);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"LoadingScene"});
}

TEST_F(Classroom, ThePanelSlidesInFromTheLeftEdgeAndAnotherPressRestartsIt) {
    classroom->Show();
    PressPupil("Ghost");
    EXPECT_FALSE(Shown("HeroPanel")) << "the side panel takes the hero panel's place";
    EXPECT_FLOAT_EQ(PanelX(), -229.0f);
    EXPECT_FLOAT_EQ(Find("SidePanel")->transform().localPosition().y, 60.0f);
    Seconds(0.25);
    EXPECT_GT(PanelX(), -229.0f);
    EXPECT_LT(PanelX(), 230.0f);
    PressPupil("Slime");
    // The new press puts the panel back at the edge within the same call, before another frame has
    // run.
    EXPECT_FLOAT_EQ(PanelX(), -229.0f) << "from the edge again";
    EXPECT_EQ(TextOf("SidePanel/MonsterName"), "Slime");
    // Half a second has now passed since the first press but only a quarter since the second. A
    // first slide left running would be at or near its end and pull the panel to its resting place
    // too soon.
    Seconds(0.25);
    EXPECT_LT(PanelX(), 229.0f) << "the first slide's end does not cut the second short";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(PanelX(), 230.0f);
}

TEST_F(Classroom, TheViewsFollowThePressesAndBackClosesFromAnyOfThem) {
    EXPECT_EQ(LiveCameras(), std::vector<std::string>{"Camera.School"});
    classroom->Show();
    EXPECT_FALSE(menu->activeSelf()) << "the menu objects hide while the classroom is open";
    EXPECT_TRUE(Shown("HeroPanel"));
    EXPECT_FALSE(Shown("SidePanel"));
    EXPECT_FALSE(Shown("ButtonSteve"));
    EXPECT_EQ(LiveCameras(), std::vector<std::string>{"Camera.School"}) << "opening keeps the school's view";

    PressPupil("Wither");
    EXPECT_EQ(LiveCameras(), std::vector<std::string>{"Camera.Wither"});
    EXPECT_TRUE(Shown("SidePanel"));
    EXPECT_TRUE(Shown("ButtonSteve"));

    Find("ButtonSteve")->GetComponent<UI_ButtonSteve>()->OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(LiveCameras(), std::vector<std::string>{"Camera.Steve"});
    EXPECT_TRUE(Shown("HeroPanel"));
    EXPECT_FALSE(Shown("SidePanel"));
    EXPECT_FALSE(Shown("ButtonSteve")) << "the hero button hides itself";

    // Opening a pupil's view first gives the back button something to undo: the side panel has to
    // go and the camera has to return to the school.
    PressPupil("Creeper");
    classroom->OnClickBack();
    EXPECT_EQ(LiveCameras(), std::vector<std::string>{"Camera.School"});
    EXPECT_FALSE(Shown("SidePanel"));
    EXPECT_FALSE(Shown("PopupClassroom/Panel")) << "closed at once, without the animation";
    EXPECT_TRUE(menu->activeSelf());
}

TEST_F(Classroom, EveryPupilLightsUpWithItsOwnCameraAndTheBoardNamesThePointersLesson) {
    for (const MonsterConfig& monster : MonsterModels::DataList) {
        const std::string name(monster.Name);
        PressPupil(name);
        EXPECT_EQ(LiveCameras(), std::vector<std::string>{"Camera." + name});
        // The comparison with a one-name list also proves that the previous pupil's highlight was
        // switched off by the new press.
        EXPECT_EQ(Highlighted(), std::vector<std::string>{"Seat." + name}) << "the pressed pupil's highlight only";
    }
    auto board = [&](const char* part) { return Find(std::string("Board/") + part)->GetComponent<engine::WorldText>()->text; };
    // Lesson ids count from 0 while the board counts from 1, so id 4 reads "LESSON 5".
    Pointer(4, 7);
    classroom->Show();
    EXPECT_EQ(board("Lesson"), "LESSON 5");
    EXPECT_EQ(board("Title"), "Zombie Apocalypse");
    Pointer(9, 0);  // no such lesson: the board stays as it was
    UI_ClassroomBoard::Instance()->Show();
    EXPECT_EQ(board("Lesson"), "LESSON 5");
}

TEST_F(Classroom, UnsetCamerasAndRowsAreSkipped) {
    classroom->Show();
    UI_LessonStats& stats = *UI_LessonStats::Instance();
    // The list now holds a null for row 1 and the real row 2, with rows 3 to 5 cut off. The null
    // must be stepped over without shifting row 2, whose lesson is still id 1, "Parkour".
    stats.Slots.resize(2);
    stats.Slots[0] = nullptr;
    stats.Show(MonsterType::Skeleton);
    EXPECT_EQ(TextOf("LessonRow.2/Title"), "Parkour");
    EXPECT_EQ(TextOf("LessonRow.3/Title"), "") << "beyond the panel's list";
    PressPupil("Slime");
    // With the list empty the switcher has nothing to turn on or off, so the pupil's camera stays
    // live even though the school's view was asked for.
    UI_ClassroomCamera::Instance()->Slots.clear();
    UI_ClassroomCamera::Instance()->Show(GameEnum::ClassroomCameraType::School);
    EXPECT_EQ(LiveCameras(), std::vector<std::string>{"Camera.Slime"}) << "a switcher without placements touches none";
}

// The hero replay map by itself. It comes from the same template as the classroom, so the popup is
// fetched after loading, and no room is built for it.
class HeroMap : public ClassroomTest {
protected:
    HeroMap() {
        Load("ui/menu/PopupClassroom");
        map = PopupSteveMap::Instance();
    }
    // An index past the end throws through at() instead of reading outside the list.
    LevelSteveSlot& Slot(std::size_t i) { return *map->Slots.at(i).Get(); }
    PopupSteveMap* map = nullptr;
};

TEST_F(HeroMap, FortySlotsLessonMajorOpenWhereTheMonsterHasPassed) {
    // Slots are ordered by lesson, then monster, with eight monsters to a lesson. Monster 1 in
    // lesson 1 lands at 1 * 8 + 1 = 9, the one index expected to be open below.
    Pass(1, 1, 3);
    ASSERT_EQ(map->Slots.size(), 40u);
    map->Show();
    for (std::size_t i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Slot(i).LessonId(), static_cast<int>(i / 8));
        EXPECT_EQ(Slot(i).MonsterId(), static_cast<int>(i % 8));
        EXPECT_EQ(Slot(i).IsOpen(), i == 9);
    }
    // The object names count lessons from 1, so lesson id 1 is found under "HeroMapSlot.2".
    // Creeper in the same lesson has no pass and keeps the lock sprite.
    EXPECT_EQ(TextOf("HeroMapSlot.2.Elderman/Lesson"), "LESSON 2");
    EXPECT_EQ(TextOf("HeroMapSlot.2.Elderman/Name"), "Elderman");
    EXPECT_EQ(SpriteOf("HeroMapSlot.2.Elderman"), "level_pass");
    EXPECT_EQ(SpriteOf("HeroMapSlot.2.Elderman/Avatar"), "avatar_elderman");
    EXPECT_EQ(SpriteOf("HeroMapSlot.2.Creeper"), "level_lock");
}

TEST_F(HeroMap, AnOpenSlotReplaysThePairAsTheHeroAndALockedOneStartsNothing) {
    // Monster 6 passing lesson 3 opens the slot named "HeroMapSlot.4.ZombiePig"; the click must
    // carry exactly this pair into GameModels.
    Pass(6, 3, 5);
    map->Show();
    Seconds(0.4);
    EXPECT_EQ(Click("HeroMapSlot.4.ZombiePig"), engine::PointerResult::Done);
    EXPECT_TRUE(GameModels::IsHerobrine);
    EXPECT_EQ(GameModels::CurrentLessonId, 3);
    EXPECT_EQ(GameModels::CurrentMonsterIndex, 6);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"LoadingScene"});
}

TEST_F(HeroMap, ALockedSlotPlaysTheClickAndStartsNothing) {
    map->Show();
    // Nothing has been passed, so the slot is locked. The flag is cleared first because starting a
    // replay would set it, and a wrongly started game would then show. The tap itself still counts
    // as handled and returns Done.
    GameModels::IsHerobrine = false;
    Seconds(0.4);
    EXPECT_EQ(Click("HeroMapSlot.1.Creeper"), engine::PointerResult::Done);
    EXPECT_FALSE(GameModels::IsHerobrine);
    EXPECT_TRUE(Loaded().empty());
    EXPECT_EQ(Heard().back(), "sfx_click");
}

TEST_F(HeroMap, AvatarsOutsideTheListAreLeftAsTheSceneGaveThem) {
    map->Show();
    LevelSteveSlot& slot = Slot(0);
    // One avatar is left while monster 3 is asked for. The name changes to Skeleton, but index 3
    // lies beyond the list, so the sprite stays the one the template set. The path still says
    // Creeper because Config does not rename the object.
    slot.MonsterAvatarList.resize(1);
    slot.Config(0, 3);
    EXPECT_EQ(SpriteOf("HeroMapSlot.1.Creeper/Avatar"), "avatar_creeper");
    EXPECT_EQ(TextOf("HeroMapSlot.1.Creeper/Name"), "Skeleton");
}

} // namespace
} // namespace classroom_test
