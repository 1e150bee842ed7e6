#pragma once

#include <string_view>

namespace Quillon {

// The scene's sound service. The switches are class-level preference operations, so the
// first-run set-up and the settings rows work in any scene, with or without a service.
// A switch is on only when its entry holds exactly 1; a missing entry reads as off.
class SoundManager {
public:
    static constexpr std::string_view MusicKey = "music";
    static constexpr std::string_view SoundKey = "sound";
    static constexpr std::string_view VibrationKey = "vibration";

    static bool IsMusicOn();
    static bool IsSoundOn();
    static bool IsVibrationOn();

    // Stores the switch only: turning music on starts nothing until the next music cue.
    static void MusicOn();
    // Stores music off. Music already playing is stopped by the scene's service.
    static void MusicOff();
    // Sounds already playing run to their end.
    static void SoundOn();
    static void SoundOff();
    static void VibrationOn();
    static void VibrationOff();
};

} // namespace Quillon
