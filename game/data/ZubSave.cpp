#include "game/data/ZubSave.h"

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/data/AnimalModels.h"
#include "game/data/GameModels.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/data/SkinModels.h"
#include "engine/core/Log.h"
#include "game/foundation/SoundManager.h"

using engine::PlayerPrefs;

namespace {

constexpr std::string_view kSensitiveKey = "setting_sensitive";
constexpr std::string_view kCameraKey = "setting_camera";
constexpr std::string_view kControlKey = "setting_control";
constexpr std::string_view kCameraDistanceKey = "setting_camera_distance";
constexpr std::string_view kJoyStickDragKey = "setting_control_joystick_drag";
constexpr std::string_view kModeKey = "env_mode";
constexpr std::string_view kFirstLoginKey = "first_login";

std::string Prefixed(std::string_view line) { return std::string(ZubSave::Key) + ": " + std::string(line); }

template <class T>
struct OptionalRecord : std::false_type {};
template <JsonRecord T>
struct OptionalRecord<std::optional<T>> : std::true_type {};
template <class T>
struct OptionalList : std::false_type {};
template <class T>
struct OptionalList<std::optional<std::vector<T>>> : std::true_type {};

// Walks the stored text beside the record read from it: a sub-record stored as anything but a
// record or null, or a saved list stored as anything but a list or null, is taken from the same
// place of the clean backup, or else left empty. Sub-records that were read are walked in turn,
// so only the damaged part is replaced; damaged rows of a list are dropped row by row.
template <JsonRecord T>
void MendSubRecords(const json_detail::Dom& stored, T& record, const T* backup, const std::string& path) {
    std::apply(
        [&](const auto&... field) {
            auto mend = [&](const auto& f) {
                auto& member = record.*f.member;
                using Member = std::remove_cvref_t<decltype(member)>;
                constexpr bool isRecord = OptionalRecord<Member>::value;
                if constexpr (isRecord || OptionalList<Member>::value) {
                    auto found = stored.find(f.name);
                    if (found == stored.end() || found->is_null()) return;
                    const std::string where = path + std::string(f.name);
                    const auto* kept = backup && (backup->*f.member) ? &*(backup->*f.member) : nullptr;
                    if (isRecord ? !found->is_object() : !found->is_array()) {
                        if (kept) member = *kept;
                        else member.reset();
                        engine::Log::Error(Prefixed(where + (kept ? ": taken from " + std::string(ZubSave::BackupKey)
                                                                  : ": made empty, as no clean backup holds it")));
                        return;
                    }
                    if constexpr (isRecord)
                        if (member) MendSubRecords(*found, *member, kept, where + ".");
                }
            };
            (mend(field), ...);
        },
        T::JsonFields());
}

// The parts of a record read with warnings that are mended beyond keeping their defaults.
void MendDamaged(std::string_view text, ZubConfig& record) {
    json_detail::Dom stored;
    std::string error;
    if (!json_detail::ParseBounded(text, JsonUtils::MaxReadDepth, stored, error) || !stored.is_object()) return;
    // A stored record exists only once the set-up saved it, so a damaged flag means done:
    // running the set-up again would overwrite the skin, the charges and the settings.
    auto flag = [&](std::string_view name, bool& value) {
        auto found = stored.find(name);
        if (found == stored.end() || found->is_boolean()) return;
        value = true;
        engine::Log::Error(Prefixed(std::string(name) + " is not true or false; its step is counted as done"));
    };
    flag("IsFirst", record.IsFirst);
    flag("IsSecond", record.IsSecond);

    std::optional<ZubConfig> backup;
    const std::string backupText = PlayerPrefs::GetString(ZubSave::BackupKey);
    if (!backupText.empty() && backupText != text) {
        auto read = JsonUtils::ParserDataFromJsonString<ZubConfig>(backupText);
        if (read.Clean()) backup = std::move(read.record);
    }
    MendSubRecords(stored, record, backup ? &*backup : nullptr, "");
}

} // namespace

std::optional<ZubConfig> ZubSave::config_;

ZubConfig& ZubSave::ZubConfig() {
    if (!config_) LoadZubConfig();
    return *config_;
}

void ZubSave::Unload() { config_.reset(); }

void ZubSave::LoadZubConfig() {
    const std::string text = PlayerPrefs::GetString(Key);
    config_.emplace();
    if (!text.empty()) {
        auto result = JsonUtils::ParserDataFromJsonString<::ZubConfig>(text);
        if (!result.record) {
            RecoverUnreadable(text, result.Ok() ? "it holds no record" : result.error);
        } else {
            for (const std::string& warning : result.warnings) engine::Log::Warning(Prefixed(warning));
            if (result.warnings.empty()) {
                if (PlayerPrefs::GetString(BackupKey) != text) PlayerPrefs::SetString(BackupKey, text);
            } else {
                MendDamaged(text, *result.record);
                PlayerPrefs::SetString(CorruptKey, text);
                engine::Log::Error(Prefixed("some stored values could not be read and keep their defaults; the stored text is kept in " +
                                        std::string(CorruptKey)));
            }
            config_ = std::move(result.record);
        }
    }
    InitData();
}

// Keeps the unreadable text aside before anything can save over it, then falls back to
// the last text that loaded cleanly, else starts from a new record.
void ZubSave::RecoverUnreadable(std::string_view text, std::string_view reason) {
    PlayerPrefs::SetString(CorruptKey, text);
    engine::Log::Error(Prefixed("the stored record could not be read (" + std::string(reason) + "); it is kept in " + std::string(CorruptKey)));
    const std::string backup = PlayerPrefs::GetString(BackupKey);
    if (!backup.empty() && backup != text) {
        auto restored = JsonUtils::ParserDataFromJsonString<::ZubConfig>(backup);
        if (restored.record) {
            for (const std::string& warning : restored.warnings) engine::Log::Warning(Prefixed(warning));
            PlayerPrefs::SetString(Key, backup);
            config_ = std::move(restored.record);
            engine::Log::Error(Prefixed("restored the last record that loaded cleanly from " + std::string(BackupKey)));
            return;
        }
    }
    // The level chosen last on the map belonged to the lost record. Left in place it would
    // keep the set-up from raising the new record's level counter to 1.
    PlayerPrefs::DeleteKey(GameModels::CurrentLevelKey);
    engine::Log::Error(Prefixed("no readable backup; starting from a new record"));
}

// Completes the record at every depth; whatever was read stays as it was.
void ZubSave::InitData() {
    ::ZubConfig& config = ZubConfig();
    Ensure(Ensure(config.GameData).Leaderboards);
    Ensure(Ensure(config.SkinData).Owners);
    Ensure(Ensure(config.DailyRewardData).Owners);
    Ensure(Ensure(config.AnimalData).Owners);
    for (MonsterLesson& monster : Ensure(Ensure(config.MonsterData).Owners)) Ensure(monster.Lessons);
    Ensure(config.LessonData);
    Ensure(Ensure(config.SkinMonsterData).Owners);
    ChallengeData& challenges = Ensure(config.ChallengeData);
    Ensure(Ensure(challenges.OwnerOne).LevelPassList);
    Ensure(Ensure(challenges.OwnerTwo).LevelPassList);
    Ensure(Ensure(challenges.OwnerThree).LevelPassList);
}

void ZubSave::SaveZubConfig() { PlayerPrefs::SetString(Key, JsonUtils::ExportDataString(ZubConfig())); }

void ZubSave::SetFirst() {
    ZubConfig().IsFirst = true;
    SaveZubConfig();
}

void ZubSave::SetSecond() {
    ZubConfig().IsSecond = true;
    SaveZubConfig();
}

void ZubSave::Init() {
    LoadZubConfig();
    if (!ZubConfig().IsFirst) RunFirstSetUp();
    // Separate from the set-up: a record set up by a build without the starter pet gets it now.
    if (!ZubConfig().IsSecond) {
        AnimalModels::Buy(0);
        SetSecond();
    }
    const LessonData& pointer = LessonModels::GetData();
    GameModels::CurrentLessonId = pointer.CurrentLessonId;
    GameModels::CurrentMonsterIndex = pointer.CurrentMonsterIndex;
    GameModels::IsHerobrine = false;
}

void ZubSave::RunFirstSetUp() {
    Quillon::SoundManager::MusicOn();
    Quillon::SoundManager::SoundOn();
    SetSensitive(0.5f);
    SetControl(static_cast<int>(GameEnum::MoveControlType::Button));
    SkinModels::Buy(0);
    GameModels::SetMaxLevel();
    GameModels::SetCurrentLevel(1);
    GameModels::InitLeaderboard();
    GameModels::SetRadar(1);
    GameModels::SetSpeed(1);
    SetFirst();
}

// The full-unlock start of the developers' test builds: every skin, every lesson passed.
void ZubSave::InitTest() {
    LoadZubConfig();
    if (ZubConfig().IsFirst) return;
    Quillon::SoundManager::MusicOn();
    Quillon::SoundManager::SoundOn();
    SetSensitive(0.5f);
    SetControl(static_cast<int>(GameEnum::MoveControlType::Button));
    for (const SkinConfig& skin : SkinModels::DataList) SkinModels::Buy(skin.Id);
    const std::size_t pairs = LessonModels::DataList.size() * MonsterModels::DataList.size();
    for (std::size_t i = 0; i < pairs; ++i) LessonModels::MonsterPass(5, 100);
    SaveZubConfig();
    SetFirst();
}

float ZubSave::GetSensitive() { return PlayerPrefs::GetFloat(kSensitiveKey); }
int ZubSave::GetSettingCameraIndex() { return PlayerPrefs::GetInt(kCameraKey); }
int ZubSave::GetSettingControlIndex() { return PlayerPrefs::GetInt(kControlKey); }
int ZubSave::GetSettingCameraDistanceIndex() { return PlayerPrefs::GetInt(kCameraDistanceKey); }
bool ZubSave::IsDragJoyStick() { return PlayerPrefs::GetInt(kJoyStickDragKey) == 1; }
bool ZubSave::IsNightMode() { return GetMode() == 0; }
int ZubSave::GetMode() { return PlayerPrefs::GetInt(kModeKey); }
bool ZubSave::IsFirstLogin() { return PlayerPrefs::GetInt(kFirstLoginKey) == 1; }

void ZubSave::SetSensitive(float value) { PlayerPrefs::SetFloat(kSensitiveKey, value); }
void ZubSave::SetCameraView(int index) { PlayerPrefs::SetInt(kCameraKey, index); }
void ZubSave::SetControl(int index) { PlayerPrefs::SetInt(kControlKey, index); }
void ZubSave::SetCameraDistanceIndex(int index) { PlayerPrefs::SetInt(kCameraDistanceKey, index); }
void ZubSave::SetJoyStickDrag(int value) { PlayerPrefs::SetInt(kJoyStickDragKey, value); }
void ZubSave::SetMode(int mode) { PlayerPrefs::SetInt(kModeKey, mode); }
void ZubSave::SetFirstLogin() { PlayerPrefs::SetInt(kFirstLoginKey, 1); }
