/*
 * Exercises the generated tones as raw WAV bytes, then the mixer that plays voices through SDL's
 * dummy driver, so no sound hardware is needed. The fixture writes a generated wave into a
 * temporary content root and opens a mixer on it; tests start voices built by its helper and ask
 * which are sounding. The content root and SDL_AUDIODRIVER are process-wide, so each must be set
 * before the mixer or clips that depend on it are used.
 */
#include "engine/frontend/MixerAudio.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using engine::MixerAudio;
using engine::ToneWav;

// Lowest byte first: 44 AC 00 00 gives 0x44 + 0xAC00 = 44100. The top byte is widened to unsigned
// before its shift, because a promoted int would run into the sign bit. The caller must ensure
// that at + 3 lies inside the buffer.
std::uint32_t Little32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Sign changes of the tone's samples: twice its frequency per second.
int Crossings(const std::vector<std::uint8_t>& wav) {
    int crossings = 0;
    std::int16_t last = 0;
    // Samples are 16-bit and begin after the 44-byte header.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        const auto s = static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8));
        if ((s > 0 && last < 0) || (s < 0 && last > 0)) ++crossings;
        // Zeros are skipped, so 5, 0, -5 still counts as one crossing.
        if (s != 0) last = s;
    }
    return crossings;
}

TEST(Tone, IsAShortWavThatNamesTellApart) {
    const auto wav = ToneWav("sfx_click", 0.15);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Little32(wav, 24), 44100u);
    EXPECT_EQ(Little32(wav, 40), wav.size() - 44);
    // 0.15 s is 6615 samples of two bytes each, 13230 bytes.
    EXPECT_EQ(Little32(wav, 40), static_cast<std::uint32_t>(0.15 * 44100) * 2);
    // A thirty-second song without a file is a quarter-second beep, not thirty seconds of one.
    EXPECT_EQ(Little32(ToneWav("mfx_menu_1", 30.0), 40), static_cast<std::uint32_t>(MixerAudio::kToneSeconds * 44100) * 2);
    // A negative length must still yield samples after the header.
    EXPECT_GT(ToneWav("x", -1.0).size(), 44u);
    EXPECT_GT(Crossings(wav), 20);
    // Both tones last equally long, so differing counts mean differing frequencies.
    EXPECT_NE(Crossings(ToneWav("sfx_click", 0.25)), Crossings(ToneWav("sfx_win", 0.25)));
}

class MixerOnSilentDevice : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The 1 replaces any value already in the environment; SDL reads it when the mixer opens.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Test name and process id keep tests running in parallel out of each other's directories.
        root = std::filesystem::path(::testing::TempDir()) /
               (std::string("mixer-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::create_directories(root / "audio");
        engine::ContentRoot::Set(root);
        // A recorded sound: a looping voice of it sounds until it is stopped.
        const auto wav = ToneWav("recorded", 0.2);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a voice loads it.
        std::ofstream((root / "audio" / "loop.wav").string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        std::string error;
        audio = MixerAudio::Open(error);
        ASSERT_TRUE(audio) << error;
    }
    void TearDown() override {
        // The mixer goes first, while its content root and files still exist.
        audio.reset();
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // An empty file name means the clip has no recording. Fields not set here keep their defaults.
    engine::VoiceStart Voice(engine::VoiceId id, const char* clip, const char* file, bool loop = false) {
        engine::VoiceStart v;
        v.id = id;
        v.clip = engine::AudioClip(std::make_shared<engine::AudioClipData>(engine::AudioClipData{clip, 0.2, file}));
        v.loop = loop;
        return v;
    }

    std::filesystem::path root;
    std::shared_ptr<MixerAudio> audio;
};

TEST_F(MixerOnSilentDevice, FilesPlayAndClipsWithoutOnePlayATone) {
    engine::LogCapture log;
    audio->Start(Voice(1, "sfx_coin", "loop.wav", true));
    audio->Start(Voice(2, "sfx_click", ""));
    EXPECT_TRUE(audio->IsSounding(1));
    EXPECT_TRUE(audio->IsSounding(2));
    // A clip that names no file gets its tone without a warning; one whose named file is missing,
    // as below, is logged.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{});

    audio->Start(Voice(3, "sfx_missing", "missing.ogg"));
    EXPECT_TRUE(audio->IsSounding(3));
    EXPECT_TRUE(log.Contains("audio/missing.ogg"));
    audio->Start(Voice(4, "sfx_outside", "../../secret.wav"));
    EXPECT_TRUE(audio->IsSounding(4)) << "a refused path still sounds its tone";

    audio->Stop(2);
    EXPECT_FALSE(audio->IsSounding(2));
    EXPECT_TRUE(audio->IsSounding(1));
}

TEST_F(MixerOnSilentDevice, PausesByVoiceAndByApplication) {
    audio->Start(Voice(1, "a", "loop.wav", true));
    audio->Start(Voice(2, "b", "loop.wav", true));
    audio->SetPaused(2, true);
    EXPECT_TRUE(audio->IsSounding(1));
    // A paused voice counts as not sounding, though it keeps its place and can resume.
    EXPECT_FALSE(audio->IsSounding(2));

    audio->SetApplicationPaused(true);
    EXPECT_FALSE(audio->IsSounding(1));
    audio->Start(Voice(3, "c", "loop.wav", true));
    EXPECT_FALSE(audio->IsSounding(3)) << "a voice started in the background waits for the resume";
    audio->SetApplicationPaused(false);
    EXPECT_TRUE(audio->IsSounding(1));
    EXPECT_TRUE(audio->IsSounding(3));
    EXPECT_FALSE(audio->IsSounding(2)) << "a voice paused on its own stays paused";
    audio->SetPaused(2, false);
    EXPECT_TRUE(audio->IsSounding(2));
}

TEST(MixerWithoutDevice, FallsBackToTheSilentDevice) {
    engine::Log::SetConsoleEnabled(false);
    // No driver has this name, so opening it fails and the mixer must retry with the dummy one.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-sound-system", 1);
    engine::LogCapture log;
    std::string error;
    auto audio = MixerAudio::Open(error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->driver(), "dummy");
    EXPECT_TRUE(log.Contains("playing silently"));
}

TEST_F(MixerOnSilentDevice, PitchedVoicesAndFullChannels) {
    auto pitched = Voice(1, "a", "loop.wav", true);
    pitched.pitch = 1.5f;
    audio->Start(pitched);
    EXPECT_TRUE(audio->IsSounding(1));
    // More voices than channels: the extra ones go unheard and nothing else is disturbed.
    for (engine::VoiceId id = 2; id < 2 + MixerAudio::kChannels; ++id) audio->Start(Voice(id, "b", "loop.wav", true));
    EXPECT_TRUE(audio->IsSounding(1));
    EXPECT_FALSE(audio->IsSounding(1 + MixerAudio::kChannels));
    audio->Stop(999);  // unknown: nothing happens
    audio->SetVolume(999, 0.5f);
}

} // namespace

namespace {

// Every clip the game ships plays its own recording, none a stand-in tone.
TEST_F(MixerOnSilentDevice, EveryShippedClipPlaysItsFile) {
    // The fixture's mixer is already open on the temporary root; clips started from here on
    // resolve against the shipped content instead.
    engine::ContentRoot::Set(MS_CONTENT_DIR);
    engine::AudioClips::Reset();
    std::ifstream in(std::filesystem::path(MS_CONTENT_DIR) / "audio" / "manifest.json");
    const auto manifest = nlohmann::json::parse(in);
    engine::LogCapture log;
    engine::VoiceId id = 100;
    for (const auto& entry : manifest["clips"]) {
        std::string error;
        engine::VoiceStart v;
        v.id = ++id;
        v.clip = engine::AudioClips::Get(entry["name"].get<std::string>(), error);
        ASSERT_TRUE(v.clip) << error;
        v.loop = v.clip.name().starts_with("mfx_");
        audio->Start(v);
        EXPECT_TRUE(audio->IsSounding(v.id)) << v.clip.name();
        // Stopping each voice frees its channel, so the manifest may list more clips than there
        // are channels.
        audio->Stop(v.id);
    }
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{});
    engine::AudioClips::Reset();
}

} // namespace
