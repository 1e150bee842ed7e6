#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// The scene's sound service: looping music by clip name, one-shot sounds on pooled players
// from "Pool_Sound", and the music, sound and vibration switches. Each scene that plays
// sound holds one, with its clip lists authored; it is found, never created on demand, and
// runs no code at any engine moment.
//
// The switches are class-level preference operations, so the first-run set-up and the
// settings rows work in any scene, with or without a service. A switch is on only when its
// entry holds exactly 1; a missing entry reads as off. Refused requests are silent unless
// `debugLevel` is on, when each writes one line to the log.
class SoundManager : public engine::Component {
public:
    static constexpr std::string_view MusicKey = "music";
    static constexpr std::string_view SoundKey = "sound";
    static constexpr std::string_view VibrationKey = "vibration";
    // How long a pooled player outlives its clip before it goes back to the pool.
    static constexpr double PlayerTail = 0.15;

    float volume = 1.0f;       // of PlaySound(soundName)
    float volumeMusic = 1.0f;  // of PlayMusic(musicName) and of every new music source
    bool debugLevel = false;
    std::vector<engine::AudioClip> musics;
    std::vector<engine::AudioClip> sounds;
    // The music sources made so far, at most one per music name, each on a child object
    // named after its clip.
    std::vector<engine::Ref<engine::AudioSource>> musicList;

    // The first service on an active object of the scene, or none.
    static SoundManager* Instance();

    static bool IsMusicOn();
    static bool IsSoundOn();
    static bool IsVibrationOn();
    // Stores the switch only: turning music on starts nothing until the next music cue.
    static void MusicOn();
    // Stops the scene's music, then stores music off.
    static void MusicOff();
    // Sounds already playing run to their end.
    static void SoundOn();
    static void SoundOff();
    static void VibrationOn();
    static void VibrationOff();

    void PlayMusic(std::string_view musicName);
    void PlayMusic(std::string_view musicName, float volume);
    // At most one music plays unless isReload keeps the others; a music already playing is
    // never restarted, and a stopped one restarts from its beginning on its old source.
    void PlayMusic(std::string_view musicName, float volume, bool isReload);
    bool IsMusicPlay(std::string_view music) const;
    void ReplayMusic(std::string_view music);
    void PlayContinue(std::string_view music);
    void StopMusic(std::string_view music);
    // The sources stay in musicList for reuse.
    void StopAllMusic();

    void PlaySound(std::string_view soundName);
    void PlaySound(std::string_view soundName, float vol);
    // Starts after `delay` seconds; the switch is read only now.
    void PlaySoundDelay(std::string_view soundName, float delay);
    void PlaySoundAtPosition(std::string_view soundName, glm::vec3 position, float volume);
    // The first clip of `sounds` with exactly that name, or none.
    engine::AudioClip GetAudioClipByName(std::string_view name) const;
    // Plays a caller's clip once over whatever its source plays, while sound is on.
    void PlaySoundOneShot(engine::AudioSource& audioSource, engine::AudioClip clip);

    void PlayVibration();
    engine::Routine TimeSoundRoutine(float time, std::function<void()> callback);

private:
    engine::AudioSource* MusicSource(std::string_view name) const;
    // A pooled player at `position` for the clip named, or none when sound is off (logged
    // when asked), there is no such clip, or no player could be had.
    engine::AudioSource* PooledPlayer(std::string_view soundName, glm::vec3 position, engine::AudioClip& clip);

    static inline engine::Ref<SoundManager> ins;
};

} // namespace Quillon
