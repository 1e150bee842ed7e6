#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A short tone standing in for a clip without a sound file: a soft sine, its pitch taken from
// the clip's name so different clips are told apart by ear. A WAV file in memory (16-bit
// mono), at most kToneSeconds long.
std::vector<std::uint8_t> ToneWav(std::string_view clipName, double seconds, int sampleRate = 44100);

// Sound through SDL_mixer: each voice on a mixer channel. Clips load from content/audio/<file>
// (WAV or OGG); a clip without a file, or whose file cannot be read, plays a short tone once
// (even when it loops, so a missing song does not beep for ever). Pitch is applied when a
// voice starts, by resampling.
class MixerAudio final : public AudioBackend {
public:
    // The mixer on the sound device, or on SDL's silent dummy device when there is none, so a
    // machine without sound still runs. None (with the reason) only if even that fails.
    static std::shared_ptr<MixerAudio> Open(std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Start(const VoiceStart& voice) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetVolume(VoiceId id, float volume) override;
    void SetPitch(VoiceId id, float pitch) override;
    void SetApplicationPaused(bool paused) override;

    // The device in use ("dummy" when silent), and whether a voice is sounding now.
    const std::string& driver() const { return driver_; }
    bool IsSounding(VoiceId id) const;

    static constexpr double kToneSeconds = 0.25;
    static constexpr int kChannels = 32;

private:
    MixerAudio() = default;
    Mix_Chunk* ChunkFor(const VoiceStart& voice, bool& isTone);
    int ChannelOf(VoiceId id) const;

    struct Voice {
        int channel = -1;
        bool paused = false;
    };
    std::string driver_;
    std::map<std::string, Mix_Chunk*> chunks_;  // by clip name and pitch
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_ = std::vector<VoiceId>(kChannels, 0);
    bool applicationPaused_ = false;
};

} // namespace engine
