// Flush cost of the preference store on the real disk: one ~5 KB text entry
// (a saved record) plus 20 small entries, rewritten atomically each time.
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsFileFormat.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void PrefsFlushToDisk(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ms-prefs-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        engine::PreferenceStore store(std::make_unique<engine::FilePrefsBackend>(pattern));
        std::string record(5 * 1024, 'r');
        for (int i = 0; i < 20; ++i) store.SetInt("small_" + std::to_string(i), i);
        int gold = 0;
        for (auto _ : state) {
            // A changed record each round, as a save after a lesson would be.
            record[static_cast<std::size_t>(gold) % record.size()] ^= 1;
            store.SetString("zubConfig", record);
            store.SetInt("gold", ++gold);
            if (!store.Flush()) {
                state.SkipWithError(store.LastError().c_str());
                break;
            }
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(PrefsFlushToDisk)->Unit(benchmark::kMicrosecond);

// The same entries encoded only, to tell the format's share from the disk's.
void PrefsEncode(benchmark::State& state) {
    engine::PrefEntries entries;
    for (int i = 0; i < 20; ++i) entries["small_" + std::to_string(i)] = i;
    entries["zubConfig"] = std::string(5 * 1024, 'r');
    for (auto _ : state) benchmark::DoNotOptimize(engine::EncodePrefs(entries));
}
BENCHMARK(PrefsEncode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
