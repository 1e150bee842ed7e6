#pragma once

#include "engine/core/Ticks.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdk {

// Appends to a record that long runs keep bounded: past twice `keep` items the older ones go,
// dropped in one block rather than one per append.
template <class T>
void AppendBounded(std::vector<T>& items, T item, std::size_t keep) {
    if (items.size() >= 2 * keep) items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(keep));
    items.push_back(std::move(item));
}

// One thing a simulated SDK was asked to do, or one report it delivered to the game.
struct SdkRecord {
    enum class Kind { Call, Report };
    Kind kind = Kind::Call;
    std::string name;               // calls: the operation ("LoadInterstitial"); reports: "interstitial.loaded"
    std::vector<std::string> args;  // the arguments as text; keys are never written here
    Ticks at = 0;                   // on the simulation clock
    bool threw = false;             // the call threw a scripted failure
    bool fromWorker = false;        // the report was posted from a worker thread
};

// What a simulation was asked and what it reported, in order, for tests and the debug view.
// Queries (is an ad ready, a remote value) are not recorded: games poll them every frame.
// Reports are recorded when the game receives them, on the main thread. Long runs keep the
// newest records only.
class SdkLog {
public:
    static constexpr std::size_t kKeep = 4096;

    void Add(SdkRecord record);
    void Clear() { records_.clear(); }

    const std::vector<SdkRecord>& records() const { return records_; }
    std::vector<SdkRecord> Calls(std::string_view name = {}) const;
    std::vector<SdkRecord> Reports(std::string_view name = {}) const;
    std::size_t CountCalls(std::string_view name) const { return Calls(name).size(); }
    std::size_t CountReports(std::string_view name) const { return Reports(name).size(); }
    // Names of the records in order, calls as written and reports prefixed by "> ".
    std::vector<std::string> Sequence() const;
    std::vector<std::string> ReportNames() const;

private:
    std::vector<SdkRecord> Select(SdkRecord::Kind kind, std::string_view name) const;
    std::vector<SdkRecord> records_;
};

} // namespace engine::sdk
