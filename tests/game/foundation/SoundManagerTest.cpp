/*
 * Drives the sound service through its public requests and checks what reached the null audio
 * backend, the pool and the service's music list. Music plays on a source held by an object named
 * after the clip, which stays in musicList once made, while sounds borrow players from the pool
 * and give them back after a time. The fixture starts with every switch off, so a test that wants
 * to hear something calls SwitchOn first. Time moves only through StepFrames at 60 frames a
 * second, which is why the delays and clip lengths below are written as exact frame counts.
 */
#include "SoundScene.h"

#include "engine/platform/Device.h"

namespace {

using Quillon::SoundManager;

// Adds nothing to the shared scene but a suite name. Each test gets a new world and an empty
// preference store, so switches set by one test do not reach the next.
class Sound : public test::SoundScene {};

TEST_F(Sound, TheAuthoredServiceHoldsItsClipsAndIsFoundNeverMade) {
    ASSERT_NE(service, nullptr);
    ASSERT_NE(pool, nullptr);
    // These two sizes are tied to the authored service file, so adding or removing a clip there
    // means changing them here.
    EXPECT_EQ(service->musics.size(), 6u);
    EXPECT_EQ(service->sounds.size(), 27u);
    EXPECT_EQ(SoundManager::Instance(), service);

    // After the step the world holds no object at all, so the pool goes away together with the
    // service's object, and the lookup just before the count must not have made a replacement.
    service->gameObject().SetActive(false);
    engine::Destroy(&service->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_EQ(world.objectCount(), 0u) << "nothing is created on demand";
}

TEST_F(Sound, AServiceOnAnInactiveObjectIsNotFound) {
    // The authored service has to go first, otherwise the lookup would find that one and say
    // nothing about the hidden one.
    engine::Destroy(&service->gameObject());
    world.StepFrames(1);
    engine::GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    // Activating the object is enough: the component was added while it was inactive and is found
    // without being added again.
    hidden.SetActive(true);
    EXPECT_EQ(SoundManager::Instance(), hidden.GetComponent<SoundManager>());
}

TEST_F(Sound, AfterASceneChangeTheNewScenesServiceIsFound) {
    // Asking once before the scene change matters: a lookup that held on to its first answer would
    // hand back the old service afterwards.
    ASSERT_EQ(SoundManager::Instance(), service);
    // The fixture's scene loader reports success without building anything, so the new scene has
    // no service until the test adds one.
    ASSERT_TRUE(world.LoadSceneNow("MenuScene"));
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager& next = world.CreateObject("SoundManager").AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), &next);
}

// A new install has every switch off: each request is refused, silently unless asked.
TEST_F(Sound, OnAFreshInstallEveryRequestIsRefusedWithItsLineWhenAsked) {
    struct Case {
        const char* name;
        void (*request)(SoundManager&);
        const char* line;
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers. Both
    // delayed and placed sounds are refused with the same "Is Sound Off" line as a plain one,
    // followed by the clip asked for.
    const Case cases[] = {
        {"music", [](SoundManager& s) { s.PlayMusic("mfx_menu_1"); }, "[SoundManager.class] - Is Music Off : mfx_menu_1"},
        {"sound", [](SoundManager& s) { s.PlaySound("sfx_click"); }, "[SoundManager.class] - Is Sound Off : sfx_click"},
        {"delayed sound", [](SoundManager& s) { s.PlaySoundDelay("sfx_siren_head", 1.0f); },
         "[SoundManager.class] - Is Sound Off : sfx_siren_head"},
        {"sound at a place", [](SoundManager& s) { s.PlaySoundAtPosition("sfx_shoot", glm::vec3(1), 1.0f); },
         "[SoundManager.class] - Is Sound Off : sfx_shoot"},
    };
    for (bool debug : {false, true}) {
        service->debugLevel = debug;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (debug ? " with debugLevel" : ""));
            // A new capture for each request keeps earlier lines out, so the comparison below also
            // proves that exactly one line was written.
            engine::LogCapture log;
            c.request(*service);
            if (debug)
                EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{c.line});
            else
                EXPECT_TRUE(log.Lines().empty());
        }
    }
    // 90 frames are 1.5 s, longer than the 1 s delay asked for above, so a delayed sound that had
    // been queued in spite of the switch would have started by now.
    world.StepFrames(90);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(pool->InstanceCount(), 0);
    EXPECT_TRUE(service->musicList.empty());
}

TEST_F(Sound, TheMusicPlayingIsNeverRestartedAndASecondOneTakesOver) {
    SwitchOn();
    service->PlayMusic("mfx_menu_1");
    world.StepFrames(60);
    // The repeated request is dropped because the clip is still playing. The position therefore
    // keeps counting from the first request, and 60 frames later it reads 1.0 s instead of 0.
    service->PlayMusic("mfx_menu_1");
    EXPECT_EQ(Heard(), std::vector<std::string>{"mfx_menu_1"}) << "no restart";
    EXPECT_EQ(service->musicList.size(), 1u);
    engine::AudioSource* menu = Music("mfx_menu_1");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->loop);
    EXPECT_NEAR(menu->time(), 1.0, 1e-6);

    // Only one music plays at a time: a request for another clip stops the current one. The
    // stopped source is kept, which is why the list grows to two.
    service->PlayMusic("mfx_gameplay");
    EXPECT_FALSE(menu->isPlaying());
    ASSERT_NE(Music("mfx_gameplay"), nullptr);
    EXPECT_TRUE(Music("mfx_gameplay")->isPlaying());
    EXPECT_EQ(service->musicList.size(), 2u);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"mfx_menu_1", "mfx_gameplay"}));
}

TEST_F(Sound, AStoppedMusicRestartsFromItsBeginningOnItsOldSource) {
    SwitchOn();
    service->PlayMusic("mfx_menu_1");
    engine::AudioSource* menu = Music("mfx_menu_1");
    // 120 frames bring the music to 2 s, so the position of 0.0 found after the replay can only
    // come from a restart.
    world.StepFrames(120);
    service->StopAllMusic();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(service->musicList.size(), 1u) << "stopped sources stay for reuse";
    service->PlayMusic("mfx_menu_1", 0.4f);
    EXPECT_EQ(Music("mfx_menu_1"), menu);
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_EQ(menu->time(), 0.0);
    EXPECT_EQ(menu->volume, 0.4f) << "a reused source takes the volume asked for";
    EXPECT_EQ(service->musicList.size(), 1u);

    // The volume argument counts only when the music already has a source. This clip has none yet,
    // so the 0.2 is passed over and the new source gets 0.7.
    service->volumeMusic = 0.7f;
    service->PlayMusic("mfx_zombie", 0.2f);
    EXPECT_EQ(Music("mfx_zombie")->volume, 0.7f) << "a new source takes the service's music volume";
}

TEST_F(Sound, MusicOffStopsAtOnceAndMusicOnStartsNothing) {
    SwitchOn();
    service->PlayMusic("mfx_squid_game");
    world.StepFrames(10);
    // The switch functions are static, yet turning music off also stops the music of the service
    // in the scene. Turning it on changes the switch alone, so the caller has to ask for the music
    // again.
    SoundManager::MusicOff();
    EXPECT_FALSE(Music("mfx_squid_game")->isPlaying());
    EXPECT_FALSE(SoundManager::IsMusicOn());
    SoundManager::MusicOn();
    world.StepFrames(10);
    EXPECT_FALSE(Music("mfx_squid_game")->isPlaying());
    service->PlayMusic("mfx_squid_game");
    EXPECT_TRUE(Music("mfx_squid_game")->isPlaying());
}

TEST_F(Sound, MusicByNameStopsReplaysAndResumes) {
    SwitchOn();
    service->PlayMusic("mfx_siren_head");
    engine::AudioSource* siren = Music("mfx_siren_head");
    service->StopMusic("mfx_siren_head");
    EXPECT_FALSE(service->IsMusicPlay("mfx_siren_head"));
    service->ReplayMusic("mfx_siren_head");
    EXPECT_TRUE(service->IsMusicPlay("mfx_siren_head"));
    // The music was replayed without a frame passing, so it pauses at 0. Of the 60 frames that
    // follow, the first 30 are spent paused and only the last 30 count, which gives 0.5 s.
    siren->Pause();
    world.StepFrames(30);
    service->PlayContinue("mfx_siren_head");
    world.StepFrames(30);
    EXPECT_NEAR(siren->time(), 0.5, 1e-6) << "the paused half second did not count";

    // This stops the siren music as well, so if it were playing after the replay request, the
    // replay would have ignored the switch.
    SoundManager::MusicOff();
    service->ReplayMusic("mfx_siren_head");
    EXPECT_FALSE(service->IsMusicPlay("mfx_siren_head")) << "replay respects the switch";
    // Stopping a music that has no source must do no harm. The switch is turned on again before
    // the play request, so that request fails for want of a clip and not because music is off.
    service->StopMusic("mfx_none");
    SoundManager::MusicOn();
    service->PlayMusic("mfx_none");
    EXPECT_EQ(service->musicList.size(), 1u) << "a music with no clip changes nothing";
}

// A pooled player goes back to "Pool_Sound" after its clip's length plus 0.15 s (plus the
// start delay), counted from the request.
TEST_F(Sound, PooledPlayersReturnAfterTheirClipAndATail) {
    struct Case {
        const char* clip;
        float delay;  // < 0: undelayed
        int frames;   // at 60 frames a second
    };
    // Frames are (clip length + delay + 0.15) * 60. The second case, for example, is (2 + 0.5 +
    // 0.15) * 60 = 159.
    const Case cases[] = {
        {"sfx_win", -1.0f, 129},       // 2 s + 0.15 s
        {"sfx_win", 0.5f, 159},        // 2 s + 0.5 s + 0.15 s
        {"sfx_footstep", -1.0f, 24},   // 0.25 s + 0.15 s
        {"sfx_siren_head", 1.0f, 249}, // 3 s + 1 s + 0.15 s
    };
    SwitchOn();
    // The cases share one pool and run one after the other. Each ends with its player back in the
    // pool, so the next one reuses it, and the instance count after the loop stays at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " delay " + std::to_string(c.delay));
        if (c.delay < 0)
            service->PlaySound(c.clip);
        else
            service->PlaySoundDelay(c.clip, c.delay);
        engine::AudioSource* player = pool->gameObject().GetComponentInChildren<engine::AudioSource>();
        ASSERT_NE(player, nullptr);
        // The pool is called "Pool_Sound" and the players in it "sound_pool"; idle players are
        // counted under the second name.
        EXPECT_EQ(player->gameObject().name(), "sound_pool");
        // Checking one frame before the return and again on the frame itself pins the moment down:
        // an early return fails the first check, a late one the second.
        world.StepFrames(c.frames - 1);
        EXPECT_TRUE(player->gameObject().activeSelf());
        world.StepFrames(1);
        EXPECT_FALSE(player->gameObject().activeSelf());
        EXPECT_EQ(pool->IdleCount("sound_pool"), 1);
    }
    EXPECT_EQ(pool->InstanceCount(), 1) << "one player served every sound in turn";
}

TEST_F(Sound, SoundsOverlapOnPlayersOfTheirOwn) {
    SwitchOn();
    // No frame passes in this test, so no player gets back to the pool and the four sounds need
    // four players. The same clip twice makes two starts; unlike music, a sound that is already
    // playing does not block a new one.
    service->PlaySound("sfx_coin_collect");
    service->PlaySound("sfx_coin_collect");
    EXPECT_EQ(pool->InstanceCount(), 2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx_coin_collect", "sfx_coin_collect"}));
    EXPECT_EQ(Backend().heard()[0].volume, 1.0f);

    service->PlaySound("sfx_footstep", 0.3f);
    EXPECT_EQ(Last().volume, 0.3f);
    service->PlaySoundAtPosition("sfx_shoot", glm::vec3(4, 0, 2), 0.5f);
    EXPECT_EQ(Last().volume, 0.5f);
    EXPECT_EQ(pool->InstanceCount(), 4);
}

// The mend: a delayed sound plays at the service's sound volume, not at whatever the reused
// player was last left with.
TEST_F(Sound, ADelayedSoundPlaysAtTheServicesVolume) {
    SwitchOn();
    service->volume = 0.8f;
    // The footstep leaves its player at volume 0.3. It is returned after 0.25 + 0.15 = 0.4 s, or
    // 24 frames, so the 30 frames below are enough.
    service->PlaySound("sfx_footstep", 0.3f);
    world.StepFrames(30);  // the footstep's player is back in the pool
    ASSERT_EQ(pool->IdleCount("sound_pool"), 1);
    service->PlaySoundDelay("sfx_chest_collect_coin", 0.3f);
    EXPECT_EQ(pool->InstanceCount(), 1) << "the footstep's player is reused";
    EXPECT_EQ(Heard().size(), 1u) << "not started before its delay";
    // 18 frames are the 0.3 s delay. The start must then carry the service's 0.8 and not the 0.3
    // left on the player.
    world.StepFrames(18);
    ASSERT_EQ(Heard().size(), 2u);
    EXPECT_EQ(Last().clip.name(), "sfx_chest_collect_coin");
    EXPECT_EQ(Last().volume, 0.8f);
}

TEST_F(Sound, SoundOffLetsPlayingSoundsEndAndRefusesLaterOnes) {
    SwitchOn();
    service->PlaySound("sfx_win");
    service->PlaySoundDelay("sfx_famous_6", 0.5f);
    engine::AudioSource* winning = pool->gameObject().GetComponentInChildren<engine::AudioSource>();
    // The switch is checked when a sound is requested. Turning it off neither stops a playing clip
    // nor cancels a delay that is already running.
    SoundManager::SoundOff();
    // One second is past the 0.5 s delay of the second sound and still inside the 2 s of the
    // first, so both effects can be seen at once.
    world.StepFrames(60);
    EXPECT_TRUE(winning->isPlaying()) << "a sound already playing runs to its end";
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx_win", "sfx_famous_6"}))
        << "a delayed sound asked for while sound was on still starts";

    service->PlaySound("sfx_click");
    engine::AudioSource& own = world.CreateObject("doll").AddComponent<engine::AudioSource>();
    // A one-shot plays on the source the caller hands in and takes no pooled player, but it obeys
    // the same switch: the number of starts stays at 2 until sound is on again.
    service->PlaySoundOneShot(own, service->GetAudioClipByName("sfx_death"));
    world.StepFrames(1);
    EXPECT_EQ(Heard().size(), 2u);

    SoundManager::SoundOn();
    service->PlaySoundOneShot(own, service->GetAudioClipByName("sfx_death"));
    EXPECT_EQ(Last().clip.name(), "sfx_death");
    EXPECT_TRUE(Last().oneShot);
    EXPECT_EQ(Last().source, "doll");
}

TEST_F(Sound, ClipsAreLookedUpByExactNameFirstMatchWinning) {
    SwitchOn();
    engine::AudioClip first = engine::AudioClips::Find("sfx_click");
    engine::AudioClip second = engine::AudioClips::Find("sfx_buy");
    // A second service with a list of its own lets the lookup be tested against known contents,
    // apart from the authored clips.
    SoundManager& other = world.CreateObject("other").AddComponent<SoundManager>();
    EXPECT_FALSE(other.GetAudioClipByName("sfx_click")) << "an empty list has none";
    other.sounds = {first, second};
    EXPECT_EQ(other.GetAudioClipByName("sfx_click"), first);
    // One letter short of a real name: a partial match is not enough.
    EXPECT_FALSE(other.GetAudioClipByName("sfx_clic"));

    engine::LogCapture log;
    // Sound is on here, so the request gets past the switch and fails at the clip lookup.
    // debugLevel reports refusals by the switch, not missing clips.
    service->debugLevel = true;
    service->PlaySound("sfx_missing");
    EXPECT_TRUE(log.Lines().empty()) << "a missing clip is not logged";
    EXPECT_EQ(pool->InstanceCount(), 0) << "and takes no player";
}

TEST_F(Sound, VibrationPulsesOnlyWhileItsSwitchIsOn) {
    // This device counts pulses. Of the three requests only the middle one is made with the switch
    // on, hence a count of 1.
    auto device = std::make_shared<engine::Device>();
    engine::Device::Install(device);
    service->PlayVibration();
    SoundManager::VibrationOn();
    service->PlayVibration();
    SoundManager::VibrationOff();
    service->PlayVibration();
    EXPECT_EQ(device->VibrationCount(), 1);
    // The installed device outlives the fixture, so it is taken out by hand before the next test.
    engine::Device::Install(nullptr);
}

} // namespace
