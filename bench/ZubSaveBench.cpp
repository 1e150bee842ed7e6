// Saving the record after a change, and loading it at start, for a record just set up
// (about 1 KB) and for one with every skin and every lesson passed (about 4 KB).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameModels.h"
#include "game/data/SkinMonsterModels.h"
#include "game/data/ZubSave.h"

namespace {

// range(0): 0 for the set-up record, 1 for the full one.
void PrepareDevice(const benchmark::State& state) {
    engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
    ZubSave::Unload();
    if (state.range(0) == 0) {
        ZubSave::Init();
    } else {
        ZubSave::InitTest();
        SkinMonsterModels::WatchAds(GameEnum::MonsterType::Zombie);
        GameModels::InitLeaderboard();
    }
}

void SaveAfterChange(benchmark::State& state) {
    PrepareDevice(state);
    for (auto _ : state) GameModels::SetMoney(1); // change, serialise, set the entry
    state.counters["bytes"] = static_cast<double>(engine::PlayerPrefs::GetString(ZubSave::Key).size());
}
BENCHMARK(SaveAfterChange)->Arg(0)->Arg(1);

void ExportDataString(benchmark::State& state) {
    PrepareDevice(state);
    const ZubConfig& record = ZubSave::ZubConfig();
    for (auto _ : state) benchmark::DoNotOptimize(JsonUtils::ExportDataString(record));
}
BENCHMARK(ExportDataString)->Arg(0)->Arg(1);

void LoadZubConfig(benchmark::State& state) {
    PrepareDevice(state);
    ZubSave::LoadZubConfig(); // the first clean load writes the backup; later ones only compare
    for (auto _ : state) ZubSave::LoadZubConfig();
    state.counters["bytes"] = static_cast<double>(engine::PlayerPrefs::GetString(ZubSave::Key).size());
}
BENCHMARK(LoadZubConfig)->Arg(0)->Arg(1);

void ParserDataFromJsonString(benchmark::State& state) {
    PrepareDevice(state);
    const std::string text = engine::PlayerPrefs::GetString(ZubSave::Key);
    for (auto _ : state) benchmark::DoNotOptimize(JsonUtils::ParserDataFromJsonString<ZubConfig>(text));
}
BENCHMARK(ParserDataFromJsonString)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
