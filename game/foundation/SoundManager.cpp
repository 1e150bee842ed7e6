/*
 * Turns clip names into playing audio sources, with on/off switches read from PlayerPrefs when a
 * request is made. Music keeps one looping source per name on a child object and finds it again by
 * that object's name, so a stopped track is ready for reuse. Sounds instead borrow a player
 * through PoolUtils, set it up, start it and book its return at once, so nothing here tracks a
 * sound after it starts.
 */
#include "game/foundation/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PoolUtils.h"

using engine::PlayerPrefs;

namespace Quillon {

namespace {
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
constexpr std::string_view kPlayerTemplate = "sound_pool";
} // namespace

SoundManager* SoundManager::Instance() {
    // Once the cached service is gone the handle reads null and the current world is searched
    // again; a failed search is not remembered either.
    if (SoundManager* cached = ins.Get()) return cached;
    engine::World* world = engine::World::Current();
    ins = world ? world->FindFirst<SoundManager>() : nullptr;
    return ins.Get();
}

bool SoundManager::IsMusicOn() { return PlayerPrefs::GetInt(MusicKey) == 1; }
bool SoundManager::IsSoundOn() { return PlayerPrefs::GetInt(SoundKey) == 1; }
bool SoundManager::IsVibrationOn() { return PlayerPrefs::GetInt(VibrationKey) == 1; }

void SoundManager::MusicOn() { PlayerPrefs::SetInt(MusicKey, 1); }
void SoundManager::MusicOff() {
    if (SoundManager* service = Instance()) service->StopAllMusic();
    PlayerPrefs::SetInt(MusicKey, 0);
}
void SoundManager::SoundOn() { PlayerPrefs::SetInt(SoundKey, 1); }
void SoundManager::SoundOff() { PlayerPrefs::SetInt(SoundKey, 0); }
void SoundManager::VibrationOn() { PlayerPrefs::SetInt(VibrationKey, 1); }
void SoundManager::VibrationOff() { PlayerPrefs::SetInt(VibrationKey, 0); }

// ---------------------------------------------------------------- music

void SoundManager::PlayMusic(std::string_view musicName) { PlayMusic(musicName, volumeMusic, false); }

void SoundManager::PlayMusic(std::string_view musicName, float volume) { PlayMusic(musicName, volume, false); }

void SoundManager::PlayMusic(std::string_view musicName, float volume, bool isReload) {
    if (!IsMusicOn()) {
        if (debugLevel) engine::Log::Info("[SoundManager.class] - Is Music Off : " + std::string(musicName));
        return;
    }
    // A track already playing keeps its current volume; the one asked for here is dropped.
    if (IsMusicPlay(musicName)) return;
    const engine::AudioClip* clip = nullptr;
    for (const engine::AudioClip& music : musics)
        if (music && music.name() == musicName) {
            clip = &music;
            break;
        }
    // Tested before anything is stopped, so an unknown name leaves the current music playing.
    if (!clip) return;
    if (!musicList.empty() && !isReload) StopAllMusic();

    // Reuse is what keeps musicList at one entry per name; the requested volume applies on this
    // path.
    if (engine::AudioSource* source = MusicSource(clip->name())) {
        source->volume = volume;
        source->loop = true;
        source->Play();
        return;
    }
    // A new source takes the service's music volume, whatever was asked.
    engine::GameObject& holder = world().CreateObject(clip->name(), &gameObject());
    engine::AudioSource& source = holder.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = *clip;
    source.loop = true;
    source.volume = volumeMusic;
    source.Play();
    musicList.emplace_back(&source);
}

// Matches on the holder object's name, so renaming a holder would hide its track and the next
// PlayMusic would build a second source. Entries whose source is gone are skipped.
engine::AudioSource* SoundManager::MusicSource(std::string_view name) const {
    for (const auto& ref : musicList)
        if (engine::AudioSource* source = ref.Get(); source && source->gameObject().name() == name) return source;
    return nullptr;
}

bool SoundManager::IsMusicPlay(std::string_view music) const {
    engine::AudioSource* source = MusicSource(music);
    return source && source->isPlaying();
}

// Restarts only a track that already has a source; it creates none and leaves other music playing.
void SoundManager::ReplayMusic(std::string_view music) {
    if (!IsMusicOn()) return;
    engine::AudioSource* source = MusicSource(music);
    if (source && !source->isPlaying()) source->Play();
}

void SoundManager::PlayContinue(std::string_view music) {
    if (engine::AudioSource* source = MusicSource(music)) source->UnPause();
}

void SoundManager::StopMusic(std::string_view music) {
    if (engine::AudioSource* source = MusicSource(music)) source->Stop();
}

void SoundManager::StopAllMusic() {
    for (const auto& ref : musicList)
        if (engine::AudioSource* source = ref.Get()) source->Stop();
}

// ---------------------------------------------------------------- sounds

engine::AudioClip SoundManager::GetAudioClipByName(std::string_view name) const {
    for (const engine::AudioClip& clip : sounds)
        if (clip && clip.name() == name) return clip;
    return {};
}

engine::AudioSource* SoundManager::PooledPlayer(std::string_view soundName, glm::vec3 position, engine::AudioClip& clip) {
    if (!IsSoundOn()) {
        if (debugLevel) engine::Log::Info("[SoundManager.class] - Is Sound Off : " + std::string(soundName));
        return nullptr;
    }
    // Looked up before a player is taken, so an unknown name never leaves one out of the pool with
    // no return booked. `clip` is filled for the caller, who needs its length to time that return.
    clip = GetAudioClipByName(soundName);
    if (!clip) return nullptr;
    return PoolUtils::SpawnSound<engine::AudioSource>(kPlayerTemplate, position, kIdentity);
}

void SoundManager::PlaySound(std::string_view soundName) { PlaySound(soundName, volume); }

void SoundManager::PlaySound(std::string_view soundName, float vol) {
    PlaySoundAtPosition(soundName, glm::vec3(0.0f), vol);
}

void SoundManager::PlaySoundAtPosition(std::string_view soundName, glm::vec3 position, float volume) {
    engine::AudioClip clip;
    engine::AudioSource* player = PooledPlayer(soundName, position, clip);
    if (!player) return;
    player->volume = volume;
    player->clip = clip;
    player->Play();
    // Booked at once, as nothing in this class revisits the player: a 2 s clip gives 2 + 0.15 =
    // 2.15 s.
    PoolUtils::DespawnSound(&player->transform(), static_cast<float>(clip.length() + PlayerTail));
}

// The player is taken now, not when the sound starts, so it is in use through the silent wait too:
// delay 0.5 with a 1.2 s clip holds it for 1.2 + 0.5 + 0.15 = 1.85 s.
void SoundManager::PlaySoundDelay(std::string_view soundName, float delay) {
    engine::AudioClip clip;
    engine::AudioSource* player = PooledPlayer(soundName, glm::vec3(0.0f), clip);
    if (!player) return;
    // The service's sound volume, as an undelayed sound has; otherwise the player would keep
    // whatever volume its last use left (0.3 after a footstep).
    player->volume = volume;
    player->clip = clip;
    player->PlayDelayed(delay);
    // Summed in double, so the float passed on reads as the decimal it stands for.
    PoolUtils::DespawnSound(&player->transform(), static_cast<float>(clip.length() + delay + PlayerTail));
}

void SoundManager::PlaySoundOneShot(engine::AudioSource& audioSource, engine::AudioClip clip) {
    if (IsSoundOn()) audioSource.PlayOneShot(std::move(clip));
}

void SoundManager::PlayVibration() {
    if (IsVibrationOn()) engine::Device::Current().Vibrate();
}

// Both parameters are taken by value, so the coroutine frame owns them while it waits; references
// could dangle once the caller returns.
engine::Routine SoundManager::TimeSoundRoutine(float time, std::function<void()> callback) {
    co_await engine::WaitSeconds(time);
    if (callback) callback();
}

} // namespace Quillon
