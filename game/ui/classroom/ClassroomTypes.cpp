/*
 * Registers the classroom, hero map, wiki, level map and leaderboard components under text names,
 * with the members that can be set or called by name. Three file-local helpers each cover a group
 * of screens, and RegisterClassroomTypes runs them all. Popups and the slots they hold are
 * separate registrations, so a new slot type needs its own entry besides the popup's Slots field.
 */
#include "game/ui/classroom/ClassroomTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/classroom/ButtonMonsterSlot.h"
#include "game/ui/classroom/ClassroomCameraSlot.h"
#include "game/ui/classroom/LeaderSlot.h"
#include "game/ui/classroom/LessonSlot.h"
#include "game/ui/classroom/LevelSlot.h"
#include "game/ui/classroom/LevelSteveSlot.h"
#include "game/ui/classroom/PopupClassroom.h"
#include "game/ui/classroom/PopupLeaderboard.h"
#include "game/ui/classroom/PopupMap.h"
#include "game/ui/classroom/PopupSteveMap.h"
#include "game/ui/classroom/PopupWiki.h"
#include "game/ui/classroom/UI_ButtonSteve.h"
#include "game/ui/classroom/UI_ClassroomBoard.h"
#include "game/ui/classroom/UI_ClassroomCamera.h"
#include "game/ui/classroom/UI_LessonStats.h"
#include "game/ui/classroom/UI_LessonSteve.h"
#include "game/ui/popups/PopupBase.h"

namespace {

void RegisterClassroom() {
    using engine::RegisterComponent;
    // Required directly follows the PopupBase field that it marks, as in the other popups below.
    // ShowButtonSteve takes a bool, and is also called from C++ by ButtonMonsterSlot with true.
    RegisterComponent<PopupClassroom>("PopupClassroom")
        .Field("PopupBase", &PopupClassroom::PopupBase)
        .Required()
        .Field("ButtonSteve", &PopupClassroom::ButtonSteve)
        .Field("HideList", &PopupClassroom::HideList)
        .Operation("Show", &PopupClassroom::Show)
        .Operation("Hide", &PopupClassroom::Hide)
        .Operation("HideAll", &PopupClassroom::HideAll)
        .Operation("OnClickBack", &PopupClassroom::OnClickBack)
        .Operation("OnClickSteveMap", &PopupClassroom::OnClickSteveMap)
        .Operation("OnClickWiki", &PopupClassroom::OnClickWiki)
        .Operation("ShowButtonSteve", &PopupClassroom::ShowButtonSteve);
    RegisterComponent<UI_ClassroomBoard>("UI_ClassroomBoard")
        .Field("TxtLesson", &UI_ClassroomBoard::TxtLesson)
        .Field("TxtLessonTitle", &UI_ClassroomBoard::TxtLessonTitle);
    // Only Hide is offered by name. Show needs a monster type and is called from C++ when a
    // monster is pressed.
    RegisterComponent<UI_LessonStats>("UI_LessonStats")
        .Field("Panel", &UI_LessonStats::Panel)
        .Field("TxtMonsterName", &UI_LessonStats::TxtMonsterName)
        .Field("Slots", &UI_LessonStats::Slots)
        .Operation("Hide", &UI_LessonStats::Hide);
    // OnClickPlay is the one operation, so everything else about a lesson row is data to be set.
    RegisterComponent<LessonSlot>("LessonSlot")
        .Field("TxtLesson", &LessonSlot::TxtLesson)
        .Field("TxtLessonTitle", &LessonSlot::TxtLessonTitle)
        .Field("TxtPoint", &LessonSlot::TxtPoint)
        .Field("LockIcon", &LessonSlot::LockIcon)
        .Field("ButtonPlay", &LessonSlot::ButtonPlay)
        .Field("PointCircle", &LessonSlot::PointCircle)
        .Operation("OnClickPlay", &LessonSlot::OnClickPlay);
    // Show and Hide are both listed here, unlike in UI_LessonStats, so this panel can be opened by
    // name as well.
    RegisterComponent<UI_LessonSteve>("UI_LessonSteve")
        .Field("Panel", &UI_LessonSteve::Panel)
        .Operation("Show", &UI_LessonSteve::Show)
        .Operation("Hide", &UI_LessonSteve::Hide)
        .Operation("OnClickLesson", &UI_LessonSteve::OnClickLesson)
        .Operation("OnClickWiki", &UI_LessonSteve::OnClickWiki);
    // Show is not listed: ButtonMonsterSlot calls it from C++ with the camera type of the pressed
    // monster.
    RegisterComponent<UI_ClassroomCamera>("UI_ClassroomCamera").Field("Slots", &UI_ClassroomCamera::Slots);
    // Type starts as School, so a placement for any other view has to set it.
    RegisterComponent<ClassroomCameraSlot>("ClassroomCameraSlot").Field("Type", &ClassroomCameraSlot::Type);
    // Left unset, these stay at Creeper and School, so each further monster needs both values set.
    RegisterComponent<ButtonMonsterSlot>("ButtonMonsterSlot")
        .Field("Type", &ButtonMonsterSlot::Type)
        .Field("ClassroomCameraType", &ButtonMonsterSlot::ClassroomCameraType);
    RegisterComponent<UI_ButtonSteve>("UI_ButtonSteve").Field("Type", &UI_ButtonSteve::Type);
}

void RegisterHeroMapAndWiki() {
    using engine::RegisterComponent;
    // Has no Init operation, unlike the level map and the leaderboard below.
    RegisterComponent<PopupSteveMap>("PopupSteveMap")
        .Field("PopupBase", &PopupSteveMap::PopupBase)
        .Required()
        .Field("Slots", &PopupSteveMap::Slots)
        .Operation("Show", &PopupSteveMap::Show)
        .Operation("Hide", &PopupSteveMap::Hide);
    // Lists pass and lock sprites but no current one, which LevelSlot does have.
    RegisterComponent<LevelSteveSlot>("LevelSteveSlot")
        .Field("LevelImage", &LevelSteveSlot::LevelImage)
        .Field("TxtLesson", &LevelSteveSlot::TxtLesson)
        .Field("TxtMonsterName", &LevelSteveSlot::TxtMonsterName)
        .Field("AvatarIcon", &LevelSteveSlot::AvatarIcon)
        .Field("PassSprite", &LevelSteveSlot::PassSprite)
        .Field("LockSprite", &LevelSteveSlot::LockSprite)
        .Field("MonsterAvatarList", &LevelSteveSlot::MonsterAvatarList);
    // PopupBase is the only field, so the wiki's own content is not set through this entry.
    RegisterComponent<PopupWiki>("PopupWiki")
        .Field("PopupBase", &PopupWiki::PopupBase)
        .Required()
        .Operation("Show", &PopupWiki::Show)
        .Operation("Hide", &PopupWiki::Hide);
}

void RegisterMapAndLeaderboard() {
    using engine::RegisterComponent;
    // Scroll is listed for this popup only; the leaderboard has slots but no scroll field.
    RegisterComponent<PopupMap>("PopupMap")
        .Field("PopupBase", &PopupMap::PopupBase)
        .Required()
        .Field("Scroll", &PopupMap::Scroll)
        .Field("Slots", &PopupMap::Slots)
        .Operation("Show", &PopupMap::Show)
        .Operation("Init", &PopupMap::Init)
        .Operation("Hide", &PopupMap::Hide);
    // The three sprites belong to each slot and not to the popup, so a new picture has to be set
    // slot by slot.
    RegisterComponent<LevelSlot>("LevelSlot")
        .Field("LevelImage", &LevelSlot::LevelImage)
        .Field("TxtLevel", &LevelSlot::TxtLevel)
        .Field("CurrentSprite", &LevelSlot::CurrentSprite)
        .Field("LockSprite", &LevelSlot::LockSprite)
        .Field("PassSprite", &LevelSlot::PassSprite);
    RegisterComponent<PopupLeaderboard>("PopupLeaderboard")
        .Field("PopupBase", &PopupLeaderboard::PopupBase)
        .Required()
        .Field("Slots", &PopupLeaderboard::Slots)
        .Operation("Show", &PopupLeaderboard::Show)
        .Operation("Init", &PopupLeaderboard::Init)
        .Operation("Hide", &PopupLeaderboard::Hide);
    // LevelSteveSlot has a MonsterAvatarList too. They are separate members, so a new monster's
    // avatar has to be added to both.
    RegisterComponent<LeaderSlot>("LeaderSlot")
        .Field("Avatar", &LeaderSlot::Avatar)
        .Field("TxtName", &LeaderSlot::TxtName)
        .Field("TxtPoint", &LeaderSlot::TxtPoint)
        .Field("MonsterAvatarList", &LeaderSlot::MonsterAvatarList);
}

} // namespace

// The only function here that other files can call; a helper left out of it would leave its whole
// group unregistered.
void RegisterClassroomTypes() {
    RegisterClassroom();
    RegisterHeroMapAndWiki();
    RegisterMapAndLeaderboard();
}
