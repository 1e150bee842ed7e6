#include "engine/audio/AudioBackend.h"

namespace engine {

void NullAudioBackend::Start(const VoiceStart& voice) {
    heard_.push_back(voice);
    log_.push_back({Entry::Kind::Start, voice.id, voice.volume});
}
void NullAudioBackend::Stop(VoiceId id) { log_.push_back({Entry::Kind::Stop, id, 0.0f}); }
void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
    log_.push_back({paused ? Entry::Kind::Pause : Entry::Kind::Resume, id, 0.0f});
}
void NullAudioBackend::SetVolume(VoiceId id, float volume) { log_.push_back({Entry::Kind::Volume, id, volume}); }
void NullAudioBackend::SetPitch(VoiceId id, float pitch) { log_.push_back({Entry::Kind::Pitch, id, pitch}); }
void NullAudioBackend::Clear() {
    heard_.clear();
    log_.clear();
}

} // namespace engine
