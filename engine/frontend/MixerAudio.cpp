#include "engine/frontend/MixerAudio.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// ALSA's library prints its own screen of errors to stderr when there is no sound card.
// SDL loads it by name at run time, so the same library is reached here, and its error
// handler set to one that says nothing: the reason SDL gives is logged once instead.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietLowLevelAudioMessages() {
    static const bool done = [] {
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&QuietAlsaError);
            // Kept loaded: SDL's own handle to it must find the handler still set.
        }
        return true;
    }();
    (void)done;
}

bool OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// A resampled copy of 16-bit stereo (or mono) samples, `pitch` times as fast.
Mix_Chunk* Resampled(const Mix_Chunk& chunk, float pitch, int channels) {
    const auto* in = reinterpret_cast<const std::int16_t*>(chunk.abuf);
    const std::size_t frames = chunk.alen / sizeof(std::int16_t) / static_cast<std::size_t>(channels);
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    if (outFrames == 0) return nullptr;
    auto* out = static_cast<std::int16_t*>(SDL_malloc(outFrames * static_cast<std::size_t>(channels) * sizeof(std::int16_t)));
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * pitch;
        const auto i = std::min(static_cast<std::size_t>(at), frames - 1);
        const auto j = std::min(i + 1, frames - 1);
        const double t = at - static_cast<double>(i);
        for (int c = 0; c < channels; ++c)
            out[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = static_cast<std::int16_t>(
                std::lround((1.0 - t) * in[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] +
                            t * in[j * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]));
    }
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(outFrames * static_cast<std::size_t>(channels) * sizeof(std::int16_t)));
}

} // namespace

std::vector<std::uint8_t> ToneWav(std::string_view clipName, double seconds, int sampleRate) {
    seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.02, MixerAudio::kToneSeconds);
    // Two octaves above A3, picked by the name.
    const double frequency = 220.0 * std::pow(2.0, static_cast<double>(std::hash<std::string_view>{}(clipName) % 24) / 12.0);
    const auto samples = static_cast<std::uint32_t>(seconds * sampleRate);
    std::vector<std::uint8_t> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    PutLittle(wav, 36 + samples * 2, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittle(wav, 16, 4);
    PutLittle(wav, 1, 2);  // PCM
    PutLittle(wav, 1, 2);  // mono
    PutLittle(wav, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittle(wav, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    PutLittle(wav, 2, 2);
    PutLittle(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLittle(wav, samples * 2, 4);
    const double fade = std::min(0.01 * sampleRate, samples / 2.0);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Faded in and out so it starts and stops without a click.
        const double envelope = std::min({1.0, i / fade, (samples - 1 - i) / fade});
        const double v = 0.25 * envelope * std::sin(glm::two_pi<double>() * frequency * i / sampleRate);
        PutLittle(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))), 2);
    }
    return wav;
}

std::shared_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
    QuietLowLevelAudioMessages();
    std::string why;
    if (!OpenDevice(why)) {
        // No sound device (a server, CI): play to SDL's dummy device instead.
        Log::Warning("no sound device (" + why + "); playing silently");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!OpenDevice(why)) {
            error = "cannot open even a silent sound device: " + why;
            return nullptr;
        }
    }
    // The mixer marks a paused channel with SDL's tick count, so a pause in the first
    // millisecond after SDL started would read as none.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    std::shared_ptr<MixerAudio> audio(new MixerAudio());
    audio->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    Mix_AllocateChannels(kChannels);
    return audio;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) {
        if (chunk && chunk->allocated == 0) SDL_free(chunk->abuf);  // our resampled copies
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkFor(const VoiceStart& voice, bool& isTone) {
    const std::string& name = voice.clip.name();
    isTone = voice.clip.file().empty();
    Mix_Chunk* base = nullptr;
    if (auto it = chunks_.find(name); it != chunks_.end()) {
        base = it->second;
        isTone = chunks_.count(name + "#tone") > 0;
    } else {
        if (!isTone) {
            std::string error;
            if (auto path = ContentRoot::Resolve("audio/" + voice.clip.file(), error)) base = Mix_LoadWAV(path->string().c_str());
            if (!base) {
                Log::Warning("sound \"" + name + "\" plays a tone: cannot read audio/" + voice.clip.file() + " (" +
                             (error.empty() ? std::string(Mix_GetError()) : error) + ")");
                isTone = true;
            }
        }
        if (isTone) {
            const std::vector<std::uint8_t> wav = ToneWav(name, voice.clip.length());
            base = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
            chunks_[name + "#tone"] = nullptr;
        }
        chunks_[name] = base;
    }
    if (!base) return nullptr;
    const float pitch = std::clamp(voice.pitch, 0.1f, 4.0f);
    if (std::abs(pitch - 1.0f) < 0.01f) return base;
    // Resampled copies, one per twentieth of a step in pitch.
    const std::string key = name + "@" + std::to_string(std::lround(pitch * 20.0f));
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_Chunk* copy = format == AUDIO_S16SYS ? Resampled(*base, pitch, channels) : nullptr;
    chunks_[key] = copy;
    return copy ? copy : base;
}

void MixerAudio::Start(const VoiceStart& voice) {
    if (!voice.clip) return;
    bool isTone = false;
    Mix_Chunk* chunk = ChunkFor(voice, isTone);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop && !isTone ? -1 : 0);
    if (channel < 0) return;  // every channel busy: this voice goes unheard
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (applicationPaused_) Mix_Pause(channel);
    if (static_cast<std::size_t>(channel) < channelVoice_.size()) {
        if (VoiceId previous = channelVoice_[static_cast<std::size_t>(channel)]) voices_.erase(previous);
        channelVoice_[static_cast<std::size_t>(channel)] = voice.id;
    }
    voices_[voice.id] = {channel, false};
}

int MixerAudio::ChannelOf(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return -1;
    const int channel = it->second.channel;
    // A channel that finished may since carry another voice.
    return channel >= 0 && static_cast<std::size_t>(channel) < channelVoice_.size() && channelVoice_[static_cast<std::size_t>(channel)] == id ? channel : -1;
}

void MixerAudio::Stop(VoiceId id) {
    if (int channel = ChannelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(id);
}

void MixerAudio::SetPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.paused = paused;
    if (int channel = ChannelOf(id); channel >= 0 && !applicationPaused_) {
        if (paused) Mix_Pause(channel);
        else Mix_Resume(channel);
    }
}

void MixerAudio::SetVolume(VoiceId id, float volume) {
    if (int channel = ChannelOf(id); channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudio::SetPitch(VoiceId, float) {
    // A sounding voice keeps the pitch it started with; the next start takes the new one.
}

void MixerAudio::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    for (const auto& [id, voice] : voices_) {
        const int channel = ChannelOf(id);
        if (channel < 0 || voice.paused) continue;
        if (paused) Mix_Pause(channel);
        else Mix_Resume(channel);
    }
}

bool MixerAudio::IsSounding(VoiceId id) const {
    const int channel = ChannelOf(id);
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

} // namespace engine
