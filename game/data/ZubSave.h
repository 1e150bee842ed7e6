#pragma once

#include <optional>
#include <string_view>

#include "game/data/ZubConfig.h"

// Loads and saves the root record in the string preference "zubConfig", performs the
// first-run set-up, and reads and writes the plain setting preferences.
//
// A stored text that cannot be read is never thrown away: it is copied to
// "zubConfig_corrupt" first, then the last text that loaded cleanly ("zubConfig_backup",
// refreshed at every clean load) is restored, or else a fresh record is made. A text that
// loads only after dropping values is kept in "zubConfig_corrupt" too, and costs no more than
// the damaged values: an `IsFirst` or `IsSecond` that is not true or false counts its step as
// done (only a set-up record is ever stored), and a sub-record or saved list of the wrong type
// is taken from the clean backup, else made empty.
class ZubSave {
public:
    static constexpr std::string_view Key = "zubConfig";
    static constexpr std::string_view CorruptKey = "zubConfig_corrupt";
    static constexpr std::string_view BackupKey = "zubConfig_backup";

    // The record in memory. Reading it before any load loads it (without the first-run
    // set-up). A load replaces the whole tree, so hold no part of it across one.
    static ::ZubConfig& ZubConfig();

    static void Init();
    static void InitTest();
    static void LoadZubConfig();
    static void InitData();
    static void SaveZubConfig();
    static void SetFirst();
    static void SetSecond();

    // Forgets the record in memory, as a new process would (tests).
    static void Unload();

    static float GetSensitive();
    static int GetSettingCameraIndex();
    static int GetSettingControlIndex();
    static int GetSettingCameraDistanceIndex();
    static bool IsDragJoyStick();
    static bool IsNightMode();
    static int GetMode();
    static bool IsFirstLogin();

    static void SetSensitive(float value);
    static void SetCameraView(int index);
    static void SetControl(int index);
    static void SetCameraDistanceIndex(int index);
    static void SetJoyStickDrag(int value);
    static void SetMode(int mode);
    static void SetFirstLogin();

private:
    static void RunFirstSetUp();
    static void RecoverUnreadable(std::string_view text, std::string_view reason);

    static std::optional<::ZubConfig> config_;
};
