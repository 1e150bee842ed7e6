/*
 * Checks the static sound cues of SoundUtils: each one must reach the service in the current world
 * with the right clip, volume and delay. The tests call a cue and then read the backend's list of
 * started clips, stepping the world when a delay has to pass. The lesson music also depends on
 * GameModels::CurrentLessonId, and the random death clip on the installed random generator; both
 * are shared state that has to be put back afterwards.
 */
#include "SoundScene.h"

#include "engine/platform/Random.h"
#include "game/data/GameModels.h"
#include "game/foundation/SoundUtils.h"

#include <set>

namespace {

// The base constructor installs the empty preference store before this one runs, so the switches
// are turned on in the store the test uses. The lesson id is static and outlives the world, so the
// destructor sets it back to 0.
class Cues : public test::SoundScene {
protected:
    Cues() { SwitchOn(); }
    ~Cues() override { GameModels::CurrentLessonId = 0; }
};

TEST_F(Cues, EachCuePlaysItsClipAtItsVolumeAndDelay) {
    struct Case {
        const char* cue;
        void (*call)();
        const char* clip;
        float volume;
        int delayFrames;  // at 60 frames a second
    };
    // A cue that takes an argument is wrapped in a lambda to fit the function pointer: 0.3 s at 60
    // frames a second gives 18 frames. FootStep is the one cue here that is quieter than 1.
    const Case cases[] = {
        {"Win", SoundUtils::Win, "sfx_win", 1.0f, 0},
        {"Clap", SoundUtils::Clap, "sfx_clap", 1.0f, 0},
        {"PopupScore", SoundUtils::PopupScore, "sfx_popup_score", 1.0f, 0},
        {"SkinClaim", SoundUtils::SkinClaim, "sfx_skin_claim", 1.0f, 0},
        {"ChestOpen", SoundUtils::ChestOpen, "sfx_chest_open", 1.0f, 0},
        {"Buy", SoundUtils::Buy, "sfx_buy", 1.0f, 0},
        {"Equip", SoundUtils::Equip, "sfx_equip_skin", 1.0f, 0},
        {"Click", SoundUtils::Click, "sfx_click", 1.0f, 0},
        {"ChestCollectCoin", [] { SoundUtils::ChestCollectCoin(0.3f); }, "sfx_chest_collect_coin", 1.0f, 18},
        {"CoinCollect", SoundUtils::CoinCollect, "sfx_coin_collect", 1.0f, 0},
        {"Death", SoundUtils::Death, "sfx_death", 1.0f, 0},
        {"Water", SoundUtils::Water, "sfx_water", 1.0f, 0},
        {"FootStep", SoundUtils::FootStep, "sfx_footstep", 0.3f, 0},
        {"CheckPoint", SoundUtils::CheckPoint, "sfx_check_point", 1.0f, 0},
        {"TntExplosion", SoundUtils::TntExplosion, "sfx_tnt_explosion", 1.0f, 0},
        {"Shoot", SoundUtils::Shoot, "sfx_shoot", 1.0f, 0},
        {"MonsterTalkEasy", SoundUtils::MonsterTalkEasy, "sfx_monster_easy", 1.0f, 0},
        {"SirenHead", SoundUtils::SirenHead, "sfx_siren_head", 1.0f, 60},
        {"GlassBreak", SoundUtils::GlassBreak, "sfx_glass_break", 1.0f, 0},
        {"WhatThe", SoundUtils::WhatThe, "sfx_famous_6", 1.0f, 0},
        {"ZombieDie", SoundUtils::ZombieDie, "sfx_zombie_death", 1.0f, 0},
        {"Menu", SoundUtils::Menu, "mfx_menu_1", 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        // The list of starts grows through the whole loop, so each case is judged by what it adds
        // to the count, not by the total.
        std::size_t before = Heard().size();
        c.call();
        if (c.delayFrames > 0) {
            world.StepFrames(c.delayFrames - 1);
            EXPECT_EQ(Heard().size(), before) << "not before its delay";
            world.StepFrames(1);
        }
        // This has to be an assertion that ends the test: the lines below read the last start,
        // which would belong to an earlier cue, or not exist, if this cue stayed silent.
        ASSERT_EQ(Heard().size(), before + 1);
        EXPECT_EQ(Last().clip.name(), c.clip);
        EXPECT_EQ(Last().volume, c.volume);
    }
}

TEST_F(Cues, GamePlayPicksTheLessonsMusic) {
    struct Case {
        int lesson;
        const char* music;
    };
    // Lessons 0 to 4 have entries of their own. Ids outside that range, here 5 and -1, get the
    // same music as lesson 1.
    const Case cases[] = {{0, "mfx_prison_escape"}, {1, "mfx_gameplay"}, {2, "mfx_squid_game"}, {3, "mfx_siren_head"},
                          {4, "mfx_zombie"},        {5, "mfx_gameplay"}, {-1, "mfx_gameplay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson);
        EXPECT_EQ(SoundUtils::LessonMusic(c.lesson), c.music);
        // A music that is already playing is not started again. The last two cases pick the same
        // clip, so without this stop the final one would add no start of its own.
        service->StopAllMusic();
        GameModels::CurrentLessonId = c.lesson;
        SoundUtils::GamePlay();
        EXPECT_EQ(Last().clip.name(), c.music);
        EXPECT_TRUE(service->IsMusicPlay(c.music));
    }
}

TEST_F(Cues, MenuWhileItsMusicPlaysChangesNothing) {
    SoundUtils::Menu();
    world.StepFrames(30);
    SoundUtils::Menu();
    EXPECT_EQ(Heard(), std::vector<std::string>{"mfx_menu_1"});
    EXPECT_EQ(service->musicList.size(), 1u);
}

TEST_F(Cues, ManDieDrawsOneOfTheFiveNumberedClips) {
    // The fixed seed makes the draws repeatable. With 200 of them each of the five clips turns up,
    // and comparing whole sets also catches a name that is not among the five.
    engine::Random::Install(std::make_shared<engine::Random>(7));
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        SoundUtils::ManDie();
        seen.insert(Last().clip.name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"sfx_man_death_1", "sfx_man_death_2", "sfx_man_death_3", "sfx_man_death_4",
                                           "sfx_man_death_5"}));
    engine::Random::Install(nullptr);
}

TEST_F(Cues, DetectMonsterPlaysTheSecondClipHalfASecondAfterTheFirst) {
    SoundUtils::DetectMonster();
    EXPECT_EQ(Heard(), std::vector<std::string>{"sfx_famous_5"});
    // 30 frames are exactly the half second. The world has not been stepped before, so the
    // recorded start time of the second clip is 0.5 as well.
    world.StepFrames(30);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx_famous_5", "sfx_famous_6"}));
    EXPECT_NEAR(Last().time, 0.5, 1e-9);

    // 60 frames are twice the delay, so a second clip queued despite the switch would show up as a
    // third start.
    Quillon::SoundManager::SoundOff();
    SoundUtils::DetectMonster();
    world.StepFrames(60);
    EXPECT_EQ(Heard().size(), 2u) << "with sound off neither clip plays";
}

TEST_F(Cues, WithoutAServiceACuePlaysNothingAndCreatesNothing) {
    engine::Destroy(&service->gameObject());
    world.StepFrames(1);
    // Counted after the service is gone, so that an object made by any of the cues would show.
    // From here on the test reads the world and its backend only, since service and pool point to
    // destroyed objects.
    std::size_t objects = world.objectCount();
    SoundUtils::Click();
    SoundUtils::Menu();
    SoundUtils::ChestCollectCoin(0.0f);
    world.StepFrames(5);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(world.objectCount(), objects);
}

} // namespace
