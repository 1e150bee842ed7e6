#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using VoiceId = std::uint64_t;

// A clip that starts playing on an audio source.
struct VoiceStart {
    VoiceId id = 0;
    AudioClip clip;
    float volume = 1.0f;  // mute and the one-shot scale applied
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    std::string source;   // name of the source's object
    double time = 0.0;    // the audio clock at the start, in seconds
};

// What plays sounds. The engine keeps the audio clock (real time): it says when each voice
// starts and ends, so a backend only has to follow.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(const VoiceStart& voice) = 0;
    virtual void Stop(VoiceId id) = 0;  // also sent when a voice reaches its end
    virtual void SetPaused(VoiceId id, bool paused) = 0;
    virtual void SetVolume(VoiceId id, float volume) = 0;
    virtual void SetPitch(VoiceId id, float pitch) = 0;
    // The whole application goes to the background and back.
    virtual void SetApplicationPaused(bool /*paused*/) {}
};

// Plays nothing and writes down what it was told, so tests can tell what a scene heard. It is
// also what a headless run plays through, so it keeps only the recent past: once a record
// reaches kHistory entries its older half goes, and a long run neither grows nor allocates.
class NullAudioBackend final : public AudioBackend {
public:
    static constexpr std::size_t kHistory = 4096;

    struct Entry {
        enum class Kind { Start, Stop, Pause, Resume, Volume, Pitch };
        Kind kind;
        VoiceId id;
        float value;  // volume or pitch, where it applies
    };

    void Start(const VoiceStart& voice) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetVolume(VoiceId id, float volume) override;
    void SetPitch(VoiceId id, float pitch) override;

    // The voices started, oldest first: clip, source object, time and volume.
    const std::vector<VoiceStart>& heard() const { return heard_; }
    const std::vector<Entry>& log() const { return log_; }
    void Clear();

private:
    std::vector<VoiceStart> heard_;
    std::vector<Entry> log_;
};

} // namespace engine
