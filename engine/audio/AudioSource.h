#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ticks.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine {

// Plays clips from its object. Its main clip (Play, PlayDelayed) and any number of one-shots
// run on the audio clock: real time, unaffected by the time scale, still while the
// application is paused. A clip ends after its length divided by the pitch unless it loops.
// Disabling the source stops it; enabling it plays the clip again when playOnAwake is set.
// Calls on an inactive source play nothing.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;  // 0 to 1
    float pitch = 1.0f;   // 0 holds the clip still
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    // Plays the main clip after delay seconds of real time; the source counts as playing from
    // the call.
    void PlayDelayed(float delay);
    // Plays a clip once over whatever the source plays, at volume × volumeScale.
    void PlayOneShot(AudioClip oneShot, float volumeScale = 1.0f);
    void Stop();  // the main clip and the one-shots
    void Pause();
    void UnPause();
    // The main clip or a one-shot is playing (or waiting out its delay), paused or not.
    bool isPlaying() const;
    // Seconds into the main clip.
    double time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioService;

    struct Voice {
        VoiceId id = 0;
        AudioClip clip;
        bool oneShot = false;
        float volumeScale = 1.0f;
        bool started = false;  // told to the backend
        bool paused = false;
        Ticks lastSync = 0;    // audio clock of the last change
        Ticks wait = 0;        // delay still to go at lastSync
        Ticks played = 0;      // clip position at lastSync
        float pitch = 1.0f;
        float sentVolume = -1.0f;
    };

    void StartVoice(AudioClip c, bool oneShot, float volumeScale, Ticks delay);
    Ticks Position(const Voice& v, Ticks now) const;
    bool Ended(const Voice& v, Ticks now) const;
    void Sync(Voice& v, Ticks now);
    void StopVoices(bool oneShotsToo);
    float VolumeOf(const Voice& v) const;
    // Tells the backend what changed since the last frame; drops ended voices.
    void Update(AudioBackend& backend, Ticks now);

    std::vector<Voice> voices_;  // the main voice, if any, first
};

// One world's audio: its backend (a null backend until another is set) and its sources,
// brought up to date at the end of every frame.
class AudioService : public WorldService {
public:
    explicit AudioService(World& world);
    ~AudioService() override;
    static AudioService& Of(World& world) { return world.Service<AudioService>(); }

    void SetBackend(std::shared_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The null backend, while it is the one in use.
    NullAudioBackend* nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }
    Ticks clock() const { return world_.time().unscaledTime; }

private:
    friend class AudioSource;
    void Update();
    VoiceId NextId() { return ++lastId_; }

    World& world_;
    int hook_;
    EventToken pauseToken_;
    std::shared_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> updating_;  // the walk's copy, reused so a frame allocates nothing
    VoiceId lastId_ = 0;
};

// Registers every component type of this library with the content registry.
void RegisterAudioTypes();

} // namespace engine
