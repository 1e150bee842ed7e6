/*
 * Keeps each source's voices on the audio clock and tells the backend only what changes. Play
 * calls create a Voice through StartVoice; Update then starts it, passes on pitch and volume
 * changes and drops it at its end. Positions aren't counted up per frame but worked out from the
 * last sync point, so whatever changes a voice's rate must sync it first. AudioService holds the
 * enabled sources and updates them at the end of the frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A NaN would pass through std::clamp and, being unequal to itself, make Update send the volume
// again every frame; it becomes 0 instead.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
// Negative pitch becomes 0, which holds the clip still; a non-finite one falls back to normal
// speed.
float PlayablePitch(float p) { return std::isfinite(p) ? std::max(p, 0.0f) : 1.0f; }
Ticks LengthTicks(const AudioClip& clip) { return TicksFromSeconds(clip.length()); }
} // namespace

// ---------------------------------------------------------------- source

void AudioSource::OnEnable() {
    AudioService::Of(world()).sources_.push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    StopVoices(true);
    std::erase(AudioService::Of(world()).sources_, this);
}

void AudioSource::Play() { StartVoice(clip, false, 1.0f, 0); }

void AudioSource::PlayDelayed(float delay) {
    StartVoice(clip, false, 1.0f, std::isfinite(delay) && delay > 0.0f ? TicksFromFloatSeconds(delay) : 0);
}

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale) {
    StartVoice(std::move(oneShot), true, Clamp01(volumeScale), 0);
}

void AudioSource::StartVoice(AudioClip c, bool oneShot, float volumeScale, Ticks delay) {
    if (!isActiveAndEnabled()) {
        Log::Warning("the audio source on \"" + gameObject().name() + "\" is not active; \"" + c.name() + "\" is not played");
        return;
    }
    if (!c) return;
    AudioService& service = AudioService::Of(world());
    if (!oneShot) {
        // The main voice can only be at the front, so this check finds it. A new main clip
        // replaces it, while one-shots play on.
        if (!voices_.empty() && !voices_.front().oneShot) {
            if (voices_.front().started) service.backend().Stop(voices_.front().id);
            voices_.erase(voices_.begin());
        }
    }
    Voice v;
    v.id = service.NextId();
    v.clip = std::move(c);
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.lastSync = service.clock();
    v.wait = delay;
    v.pitch = PlayablePitch(pitch);
    if (oneShot)
        voices_.push_back(std::move(v));
    else
        voices_.insert(voices_.begin(), std::move(v));
    // An undelayed clip starts within the call.
    if (delay == 0) Update(service.backend(), service.clock());
}

void AudioSource::Stop() { StopVoices(true); }

void AudioSource::StopVoices(bool oneShotsToo) {
    if (voices_.empty()) return;
    AudioBackend& backend = AudioService::Of(world()).backend();
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.oneShot && !oneShotsToo) return false;
        // A voice still waiting out its delay was never announced to the backend, so it is dropped
        // silently.
        if (v.started) backend.Stop(v.id);
        return true;
    });
}

void AudioSource::Pause() {
    AudioService& service = AudioService::Of(world());
    for (Voice& v : voices_) {
        if (v.paused) continue;
        // The position must be taken while the voice still counts as running; once paused is set,
        // Position returns the stored value.
        Sync(v, service.clock());
        v.paused = true;
        if (v.started) service.backend().SetPaused(v.id, true);
    }
}

void AudioSource::UnPause() {
    AudioService& service = AudioService::Of(world());
    for (Voice& v : voices_) {
        if (!v.paused) continue;
        v.paused = false;
        // Restarting from now keeps the paused time out of both the position and the remaining
        // delay.
        v.lastSync = service.clock();
        if (v.started) service.backend().SetPaused(v.id, false);
    }
}

Ticks AudioSource::Position(const Voice& v, Ticks now) const {
    if (v.paused) return v.played;
    Ticks elapsed = now - v.lastSync;
    if (elapsed < v.wait) return v.played;
    // Only time after the delay counts, scaled by pitch: 2 s after the sync with 0.5 s of wait and
    // pitch 1.5, the clip has moved 1.5 × 1.5 = 2.25 s.
    return v.played + static_cast<Ticks>(std::llround(static_cast<double>(elapsed - v.wait) * v.pitch));
}

bool AudioSource::Ended(const Voice& v, Ticks now) const {
    // Looping applies to the main voice only; one-shots end even on a looping source.
    if (!v.oneShot && loop) return false;
    if (!v.paused && now - v.lastSync < v.wait) return false;
    return Position(v, now) >= LengthTicks(v.clip);
}

void AudioSource::Sync(Voice& v, Ticks now) {
    // Computed before wait and lastSync change, because Position reads both.
    Ticks position = Position(v, now);
    if (!v.paused) v.wait = std::max<Ticks>(0, v.wait - (now - v.lastSync));
    v.played = position;
    v.lastSync = now;
}

float AudioSource::VolumeOf(const Voice& v) const { return mute ? 0.0f : Clamp01(volume) * v.volumeScale; }

bool AudioSource::isPlaying() const {
    Ticks now = AudioService::Of(world()).clock();
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return !Ended(v, now); });
}

double AudioSource::time() const {
    if (voices_.empty() || voices_.front().oneShot) return 0.0;
    const Voice& v = voices_.front();
    Ticks position = Position(v, AudioService::Of(world()).clock());
    Ticks length = LengthTicks(v.clip);
    // A looping voice's position keeps growing past the length: 5 s into a 2 s clip reads as 1 s.
    if (loop && length > 0) position %= length;
    return SecondsFromTicks(std::min(position, length));
}

void AudioSource::Update(AudioBackend& backend, Ticks now) {
    const float wantedPitch = PlayablePitch(pitch);
    std::erase_if(voices_, [&](Voice& v) {
        if (v.pitch != wantedPitch && !v.oneShot) {
            // Banks the time played at the old pitch, or the new pitch would apply to the past as
            // well. One-shots keep the pitch they began with.
            Sync(v, now);
            v.pitch = wantedPitch;
            if (v.started) backend.SetPitch(v.id, v.pitch);
        }
        if (!v.started && !v.paused && now - v.lastSync >= v.wait) {
            v.started = true;
            v.sentVolume = VolumeOf(v);
            // Gives the moment the delay ran out rather than the frame that noticed it: a 2 s
            // delay set at 10 s reports 12 s, even if this runs a little later.
            backend.Start({v.id, v.clip, v.sentVolume, v.pitch, !v.oneShot && loop, v.oneShot, gameObject().name(),
                           SecondsFromTicks(v.lastSync + v.wait)});
        }
        // Comparing with the last value sent catches changes to volume and mute alike, without a
        // call every frame.
        if (v.started && VolumeOf(v) != v.sentVolume) {
            v.sentVolume = VolumeOf(v);
            backend.SetVolume(v.id, v.sentVolume);
        }
        if (!Ended(v, now)) return false;
        if (v.started) backend.Stop(v.id);
        return true;
    });
}

// ---------------------------------------------------------------- service

AudioService::AudioService(World& world) : world_(world), backend_(std::make_shared<NullAudioBackend>()) {
    hook_ = world.AddPhaseHook(FramePhase::EndOfFrame, [this] { Update(); });
    // Reads backend_ when the event fires, so it follows a later SetBackend.
    pauseToken_ = world.onApplicationPause.Add([this](bool paused) { backend_->SetApplicationPaused(paused); });
}

AudioService::~AudioService() {
    // Both callbacks capture this, so they must be gone before the service is.
    world_.RemovePhaseHook(hook_);
    world_.onApplicationPause.Remove(pauseToken_);
}

void AudioService::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // Null is ignored, which keeps backend_ always valid for backend() to dereference.
    if (backend) backend_ = std::move(backend);
}

void AudioService::Update() {
    const Ticks now = clock();
    updating_.assign(sources_.begin(), sources_.end());
    for (AudioSource* s : updating_) s->Update(*backend_, now);
}

void RegisterAudioTypes() {
    RegisterComponent<AudioSource>("engine.AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayDelayed", &AudioSource::PlayDelayed)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
}

} // namespace engine
