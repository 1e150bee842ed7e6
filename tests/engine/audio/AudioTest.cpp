/*
 * Checks the clip manifest, the AudioSource component and the backend that records instead of
 * making sound. The fixture parses a small manifest, and its sources start, change and stop voices
 * while a World is stepped at 60 frames a second. The tests then read the backend's two records:
 * the list of started voices and the log of everything that happened to them, in order. Clips sit
 * in a static store shared between tests, so Reset empties it afterwards.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::AudioClips;
using engine::AudioSource;
using engine::GameObject;
using engine::NullAudioBackend;
using engine::World;
using Kind = NullAudioBackend::Entry::Kind;

// In frames, the lengths are 30 for sfx_click, 15 for sfx_coin and 120 for mfx_menu; the counts in
// the tests follow from these. "file" is optional.
constexpr const char* kManifest = R"({"clips": [
    {"name": "sfx_click", "length": 0.5, "file": "sfx_click.wav"},
    {"name": "sfx_coin", "length": 0.25},
    {"name": "mfx_menu", "length": 2.0}
]})";

TEST(AudioManifest, ReadsClipsAndRefusesBadOnes) {
    AudioClips::Parse(kManifest);
    std::string error;
    engine::AudioClip click = AudioClips::Get("sfx_click", error);
    ASSERT_TRUE(click) << error;
    EXPECT_EQ(click.length(), 0.5);
    EXPECT_EQ(click.file(), "sfx_click.wav");
    // An unknown name gives an empty clip and fills in the error, so callers have to test the
    // result.
    EXPECT_FALSE(AudioClips::Get("sfx_nope", error));
    EXPECT_NE(error.find("no audio clip named \"sfx_nope\""), std::string::npos);

    struct Case {
        const char* text;
        const char* expected;
    };
    // A file must be a relative path that stays below its folder, so both the "../" and the
    // absolute form are refused. A length of 0 is refused as well.
    const Case cases[] = {
        {"[]", "expected {\"clips\": [clip, ...]}"},
        {R"({"clips": [{"length": 1}]})", "every clip needs a \"name\""},
        {R"({"clips": [{"name": "a"}]})", "object \"a\": needs a \"length\""},
        {R"({"clips": [{"name": "a", "length": 0}]})", "field \"length\": the length must be above 0"},
        {R"({"clips": [{"name": "a", "length": "long"}]})", "field \"length\": expected a number"},
        {R"({"clips": [{"name": "a", "length": 1, "file": "../../etc/passwd"}]})", "field \"file\": bad path"},
        {R"({"clips": [{"name": "a", "length": 1, "file": "/tmp/a.wav"}]})", "field \"file\": bad path"},
        {R"({"clips": [{"name": "a", "length": 1, "loud": true}]})", "field \"loud\": unknown key"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})", "the name is used twice"},
    };
    for (const Case& c : cases) {
        try {
            AudioClips::Parse(c.text, "audio/manifest.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    AudioClips::Reset();
}

TEST(AudioManifest, TheShippedManifestLoads) {
    engine::ContentRoot::Set(MS_CONTENT_DIR);
    // Without clips in the store, Get has to read the manifest from the content root that was just
    // set.
    AudioClips::Reset();
    std::string error;
    EXPECT_TRUE(AudioClips::Get("sfx_click", error)) << error;
    AudioClips::Reset();
}

// Owns a world without real audio output. Sources are made through Source, and the tests read what
// the backend recorded.
class Audio : public ::testing::Test {
protected:
    Audio() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterAudioTypes();
        AudioClips::Parse(kManifest);
    }
    ~Audio() override { AudioClips::Reset(); }

    // A source as a scene authors it: its fields are set before it comes to life.
    AudioSource& Source(const char* name, const char* clip = "sfx_click", bool playOnAwake = true) {
        GameObject& o = world.CreateObject(name);
        // With playOnAwake set, a source starts as soon as it goes active. Keeping the object
        // inactive until clip and flag are set prevents it from starting without them.
        o.SetActive(false);
        auto& s = o.AddComponent<AudioSource>();
        s.clip = AudioClips::Find(clip);
        s.playOnAwake = playOnAwake;
        o.SetActive(true);
        return s;
    }
    // Returns the backend itself; its own heard() is the list of started voices, hence
    // heard().heard() in the tests.
    NullAudioBackend& heard() { return *engine::AudioService::Of(world).nullBackend(); }
    // Steps until the source falls silent and returns the number of frames that took, counting the
    // one in which it ended. Gives -1 if it still plays after the limit, so an endless sound fails
    // a comparison instead of hanging the test.
    int FramesUntilSilent(const AudioSource& s, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            world.StepFrames(1);
            if (!s.isPlaying()) return i;
        }
        return -1;
    }
    std::size_t Count(Kind kind) const {
        // The cast is needed because this helper is const and looks the service up through a
        // non-const World; it only reads the log.
        auto& log = engine::AudioService::Of(const_cast<World&>(world)).nullBackend()->log();
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.kind == kind; }));
    }

    World world;
};

TEST_F(Audio, AClipPlaysForItsLengthOverPitchOnTheRealClock) {
    struct Case {
        float pitch;
        double timeScale;
        int frames;
    };
    // 0.5 s at pitch 2 lasts 0.25 s, or 15 frames, and at pitch 0.5 it lasts 1 s, or 60. With the
    // time scale at 0 it still takes 30 frames, since sound does not follow game time.
    for (Case c : {Case{1.0f, 1.0, 30}, Case{2.0f, 1.0, 15}, Case{0.5f, 1.0, 60}, Case{1.0f, 0.0, 30}}) {
        world.SetTimeScale(c.timeScale);
        auto& s = Source("player", "sfx_click", false);
        s.pitch = c.pitch;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        EXPECT_EQ(FramesUntilSilent(s), c.frames) << "pitch " << c.pitch << ", time scale " << c.timeScale;
        world.Destroy(&s.gameObject());
    }
}

TEST_F(Audio, TheBackendHearsClipSourceTimeAndVolumeAndTheEnd) {
    // Moves the clock to 0.1 s, so that the recorded start time differs from zero.
    world.StepFrames(6);
    auto& s = Source("Coin Player", "sfx_coin");  // plays on awake
    // The source already started inside Source, at volume 1. This change therefore reaches the
    // backend as a separate entry after the start.
    s.volume = 0.3f;
    world.StepFrames(1);
    ASSERT_EQ(heard().heard().size(), 1u);
    const auto& v = heard().heard()[0];
    EXPECT_EQ(v.clip.name(), "sfx_coin");
    EXPECT_EQ(v.source, "Coin Player");
    EXPECT_DOUBLE_EQ(v.time, 0.1);
    EXPECT_EQ(v.volume, 1.0f) << "the volume it started at";
    EXPECT_EQ(heard().log()[1].kind, Kind::Volume) << "then the change";
    EXPECT_EQ(heard().log()[1].value, 0.3f);
    // More than the clip's 15 frames, so it ends by itself and must report exactly one stop.
    world.StepFrames(20);
    EXPECT_EQ(Count(Kind::Stop), 1u);
}

TEST(NullBackend, KeepsTheRecentPastOfALongRunInOrder) {
    // A headless run plays through this backend for as long as it runs.
    NullAudioBackend backend;
    // Enough voices to overflow the history several times; the odd 7 keeps the total off a
    // multiple of its size.
    const auto total = static_cast<engine::VoiceId>(NullAudioBackend::kHistory * 3 + 7);
    for (engine::VoiceId id = 1; id <= total; ++id) {
        engine::VoiceStart voice;
        voice.id = id;
        voice.source = "step";
        backend.Start(voice);
        backend.Stop(id);
    }
    const auto& heard = backend.heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_LE(heard.size(), NullAudioBackend::kHistory);
    // The backend may drop old entries in blocks, so the size is only required to stay between
    // half the limit and the full limit.
    EXPECT_GE(heard.size(), NullAudioBackend::kHistory / 2);
    EXPECT_EQ(heard.back().id, total) << "the newest start is kept";
    // Ids were handed out one by one, so any gap or swap in what remains would break the run of
    // consecutive numbers.
    for (std::size_t i = 1; i < heard.size(); ++i) ASSERT_EQ(heard[i].id, heard[i - 1].id + 1) << "oldest first, none missing";
    const auto& log = backend.log();
    EXPECT_LE(log.size(), NullAudioBackend::kHistory);
    EXPECT_EQ(log.back().kind, Kind::Stop);
    EXPECT_EQ(log.back().id, total);
}

TEST_F(Audio, LoopingPlaysOnAndPlayRestarts) {
    auto& s = Source("music", "mfx_menu", false);
    s.loop = true;
    s.Play();
    world.StepFrames(60 * 5);
    EXPECT_TRUE(s.isPlaying());
    // 300 frames are 5 s; two full laps of 2 s leave 1 s.
    EXPECT_NEAR(s.time(), 1.0, 1e-9) << "five seconds into a two-second loop";
    s.Play();
    EXPECT_EQ(s.time(), 0.0);
    EXPECT_EQ(heard().heard().size(), 2u);
    EXPECT_EQ(Count(Kind::Stop), 1u) << "the first voice made way";
    // Changed on a voice that is already playing: it must finish the current lap, all 120 frames
    // since it has just restarted, and then end.
    s.loop = false;
    EXPECT_EQ(FramesUntilSilent(s), 120);
}

// A one-shot gets a voice of its own, with the source's volume times the scale passed in: 0.5 *
// 0.5 = 0.25, and 0.5 when no scale is given.
TEST_F(Audio, OneShotsOverlapWithTheClipAndStopEndsThemAll) {
    auto& s = Source("gun", "mfx_menu", false);
    s.volume = 0.5f;
    s.Play();
    auto coin = AudioClips::Find("sfx_coin");
    s.PlayOneShot(coin, 0.5f);
    // The first coin has 9 of its 15 frames left after this, so all three voices are still
    // sounding when Stop is called.
    world.StepFrames(6);
    s.PlayOneShot(coin);
    ASSERT_EQ(heard().heard().size(), 3u);
    EXPECT_TRUE(heard().heard()[1].oneShot);
    EXPECT_EQ(heard().heard()[1].volume, 0.25f);
    EXPECT_EQ(heard().heard()[2].volume, 0.5f);
    EXPECT_EQ(heard().heard()[0].clip.name(), "mfx_menu") << "a one-shot does not replace the clip";
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(Count(Kind::Stop), 3u);

    auto& quiet = Source("quiet", "sfx_click", false);
    quiet.PlayOneShot(coin);
    EXPECT_TRUE(quiet.isPlaying()) << "a one-shot alone counts as playing";
    EXPECT_EQ(FramesUntilSilent(quiet), 15);
}

TEST_F(Audio, PlayDelayedWaitsInRealTimeAndCountsAsPlaying) {
    world.SetTimeScale(0.0);
    auto& s = Source("pool", "sfx_click", false);
    s.PlayDelayed(0.5f);
    EXPECT_TRUE(s.isPlaying());
    // One frame short of the 0.5 s delay: isPlaying is already true, but the backend has heard
    // nothing. Game time stands still, so the wait must run on real time.
    world.StepFrames(29);
    EXPECT_TRUE(heard().heard().empty());
    world.StepFrames(1);
    ASSERT_EQ(heard().heard().size(), 1u);
    EXPECT_DOUBLE_EQ(heard().heard()[0].time, 0.5);
    EXPECT_EQ(FramesUntilSilent(s), 30) << "ends its length after the delay";
}

TEST_F(Audio, PauseHoldsTheClipUntilUnPause) {
    auto& s = Source("doll");
    world.StepFrames(15);
    s.Pause();
    world.StepFrames(60);
    EXPECT_TRUE(s.isPlaying()) << "a paused clip is still playing";
    // The 60 paused frames do not count. The position stays at 15 frames, and after UnPause the
    // other 15 remain.
    EXPECT_DOUBLE_EQ(s.time(), 0.25);
    s.UnPause();
    EXPECT_EQ(FramesUntilSilent(s), 15);
    EXPECT_EQ(Count(Kind::Pause), 1u);
    EXPECT_EQ(Count(Kind::Resume), 1u);
}

// Deactivating ends the voice for good, unlike Pause: on reactivation the source starts again from
// 0 through playOnAwake.
TEST_F(Audio, AnInactiveSourcePlaysNothingAndDisablingStops) {
    auto& s = Source("music", "mfx_menu");
    world.StepFrames(1);
    ASSERT_TRUE(s.isPlaying()) << "played on awake";
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(Count(Kind::Stop), 1u);
    engine::LogCapture log;
    s.Play();
    s.PlayOneShot(AudioClips::Find("sfx_coin"));
    EXPECT_FALSE(s.isPlaying());
    // Still the one voice from before: neither Play nor PlayOneShot got through, and the log says
    // why.
    EXPECT_EQ(heard().heard().size(), 1u);
    EXPECT_TRUE(log.Contains("not active"));
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying()) << "plays on awake again";
    EXPECT_EQ(s.time(), 0.0);
}

TEST_F(Audio, MuteSilencesWithoutStopping) {
    auto& s = Source("music", "mfx_menu", false);
    s.mute = true;
    s.Play();
    // The voice does start, at volume 0, so its clock runs while muted.
    EXPECT_EQ(heard().heard()[0].volume, 0.0f);
    world.StepFrames(30);
    s.mute = false;
    world.StepFrames(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(heard().log().back().kind, Kind::Volume);
    EXPECT_EQ(heard().log().back().value, 1.0f);
    // 30 muted frames and one after unmuting leave 120 - 31 = 89.
    EXPECT_EQ(FramesUntilSilent(s), 89);
}

// The clip names resolve against the manifest parsed by the fixture; the temporary content root
// holds scenes only.
TEST_F(Audio, ScenesNameClipsAndRefuseUnknownOnes) {
    auto root = std::filesystem::temp_directory_path() / "ms-audio-scenes";
    std::filesystem::create_directories(root / "scenes");
    engine::ContentRoot::Set(root);
    std::ofstream(root / "scenes/Good.json") << R"({"objects": [{"name": "Music", "components": [
        {"type": "engine.AudioSource", "clip": "mfx_menu", "loop": true, "volume": 0.4}]}]})";
    std::ofstream(root / "scenes/Bad.json") << R"({"objects": [{"name": "Music", "components": [
        {"type": "engine.AudioSource", "clip": "mfx_missing"}]}]})";
    world.SetSceneLoader(engine::LoadSceneFile);
    ASSERT_TRUE(world.LoadSceneNow("Good")) << world.lastSceneError();
    auto* s = world.FindObject("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->volume, 0.4f);
    // A clip name that cannot be found fails the load with an error naming the clip, instead of
    // leaving a silent source in the scene.
    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_NE(world.lastSceneError().find("no audio clip named \"mfx_missing\""), std::string::npos);
    std::filesystem::remove_all(root);
}

} // namespace
