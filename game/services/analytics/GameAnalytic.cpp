/*
 * Turns each game event into a single call of Send, which checks the gate, finds the analytics SDK
 * and logs the event with at most one parameter. The public methods differ only in gate, event
 * name and parameter. Lesson events take their ids from GameModels at the moment of the call, so
 * they must be sent before the selection changes.
 */
#include "game/services/analytics/GameAnalytic.h"

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "game/data/GameModels.h"
#include "game/services/SdkAccess.h"
#include "game/services/remote/RemoteServicesExecute.h"

#include <exception>
#include <optional>
#include <string>

namespace {

// Open events need only the analytics SDK; UntilRemoteStarts events also need the remote services
// flag.
enum class Gate { Open, UntilRemoteStarts };

struct Parameter {
    std::string name;
    engine::sdk::ParameterValue value;
};

// One event with at most one parameter. Every send is caught here, so no caller is cut short
// by the SDK.
void Send(Gate gate, const std::string& name, std::optional<Parameter> parameter = std::nullopt) {
    // An event stopped here is not queued, so it is not sent later when the services start.
    if (gate == Gate::UntilRemoteStarts && !RemoteServicesExecute::isRemoteServicesInitialized) return;
    engine::sdk::SdkServices* sdks = CurrentSdks();
    engine::sdk::AnalyticsSdk* analytics = sdks ? sdks->analytics : nullptr;
    if (!analytics) return;
    try {
        if (parameter) analytics->LogEvent(name, parameter->name, parameter->value);
        else analytics->LogEvent(name);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    } catch (...) {
        // Something thrown that is not a std::exception carries no message to read, so the log
        // names the event instead.
        engine::Log::Error("analytics event " + name + " failed: unknown exception");
    }
}

// "<lesson>_<monster>" of the current selection.
std::string Pair() {
    // Lesson 2 and monster 5 give "2_5".
    return std::to_string(GameModels::CurrentLessonId) + "_" + std::to_string(GameModels::CurrentMonsterIndex);
}

} // namespace

void GameAnalytic::RewardAds() { Send(Gate::UntilRemoteStarts, "i_reward"); }
// Uses the open gate, unlike the "i_" events, so it is sent even before the remote services start.
void GameAnalytic::WatchAds(int id) { Send(Gate::Open, "WatchAds", Parameter{"AdsSuccess", std::int64_t{id}}); }
void GameAnalytic::InterLoadError() { Send(Gate::UntilRemoteStarts, "i_inter_load_error"); }
void GameAnalytic::InterAds() { Send(Gate::UntilRemoteStarts, "i_inter"); }
void GameAnalytic::InterShowError() { Send(Gate::UntilRemoteStarts, "i_inter_error"); }
void GameAnalytic::InterRewardAds() { Send(Gate::UntilRemoteStarts, "i_inter_reward"); }
// The funnel form puts the pair into the event name, giving a separate event for each pair.
void GameAnalytic::PlayLevelFunnel() { Send(Gate::Open, "PlayLesson_" + Pair()); }
// Here the event name stays "PlayLesson" and the pair travels in the value, such as "Lesson_2_5",
// so all lessons share one event.
void GameAnalytic::PlayLevel() { Send(Gate::Open, "PlayLesson", Parameter{"Play", "Lesson_" + Pair()}); }
void GameAnalytic::PlayLoseLevelFunnel() { Send(Gate::Open, "LoseLesson_" + Pair()); }
void GameAnalytic::PlayLevelLose() { Send(Gate::Open, "PlayLose", Parameter{"PlayLose", "Lesson_" + Pair()}); }
void GameAnalytic::Rate5() { Send(Gate::Open, "rate_5"); }
void GameAnalytic::RateSmall() { Send(Gate::Open, "rate_small"); }
void GameAnalytic::NumberDie() { Send(Gate::Open, "NumberDie", Parameter{"LevelNumberDie", "Lesson_" + Pair()}); }
void GameAnalytic::NumberDieLesson() { Send(Gate::Open, "DiedLesson_" + Pair()); }
void GameAnalytic::SkinClaim() { Send(Gate::Open, "SkinClaim"); }
void GameAnalytic::OpenAds() { Send(Gate::UntilRemoteStarts, "i_open_ads"); }
// No parameter is sent with the three back-fill events; only the end of the name tells them apart.
void GameAnalytic::AdsBackFillInter() { Send(Gate::UntilRemoteStarts, "i_back_fill"); }
void GameAnalytic::AdsBackFillInter_Medium() { Send(Gate::UntilRemoteStarts, "i_back_fill_m"); }
void GameAnalytic::AdsBackFillInter_AllPrice() { Send(Gate::UntilRemoteStarts, "i_back_fill_ap"); }
