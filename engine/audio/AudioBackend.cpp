#include "engine/audio/AudioBackend.h"

#include <cstddef>

namespace engine {

namespace {
// The whole history is reserved on first use, and dropping half at once keeps the cost per
// entry constant, so a record allocates once however long the run.
template <class T>
void Remember(std::vector<T>& record, const T& entry) {
    if (record.capacity() < NullAudioBackend::kHistory) record.reserve(NullAudioBackend::kHistory);
    if (record.size() >= NullAudioBackend::kHistory)
        record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(NullAudioBackend::kHistory / 2));
    record.push_back(entry);
}
} // namespace

void NullAudioBackend::Start(const VoiceStart& voice) {
    Remember(heard_, voice);
    Remember(log_, {Entry::Kind::Start, voice.id, voice.volume});
}
void NullAudioBackend::Stop(VoiceId id) { Remember(log_, {Entry::Kind::Stop, id, 0.0f}); }
void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
    Remember(log_, {paused ? Entry::Kind::Pause : Entry::Kind::Resume, id, 0.0f});
}
void NullAudioBackend::SetVolume(VoiceId id, float volume) { Remember(log_, {Entry::Kind::Volume, id, volume}); }
void NullAudioBackend::SetPitch(VoiceId id, float pitch) { Remember(log_, {Entry::Kind::Pitch, id, pitch}); }
void NullAudioBackend::Clear() {
    heard_.clear();
    log_.clear();
}

} // namespace engine
