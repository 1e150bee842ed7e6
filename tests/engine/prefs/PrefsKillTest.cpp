// The file backend on the real disk, in a child process that saves in a loop and is
// killed (SIGKILL) at a random moment of a save, many times over.

#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/FilePrefsBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using engine::FilePrefsBackend;
using engine::PreferenceStore;

// Saves n+1, n+2, ... from what the folder holds, telling the parent each value once its save
// has returned; never returns.
[[noreturn]] void SaveForever(const std::string& folder, int report) {
    engine::DataFolderLock lock(folder);
    if (lock.state() != engine::DataFolderLock::State::Held) ::_exit(3);
    PreferenceStore store(std::make_unique<FilePrefsBackend>(folder, [](const std::string&) {}));
    for (int n = store.GetInt("n");;) {
        ++n;
        store.SetInt("n", n);
        // Files of varied length, so a kill finds writes at varied points.
        store.SetString("pad", std::string(static_cast<std::size_t>(1000 + (n * 389) % 3000), 'a' + n % 26));
        if (!store.Flush()) ::_exit(4);
        if (::write(report, &n, sizeof n) != sizeof n) ::_exit(5);
    }
}

TEST(PrefsKill, EveryKillLeavesTheLastOrTheOneBeforeValueAndTheFileInPlace) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ms-kill-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;

    // Bounded both ways; what is asserted does not depend on where the kills land.
    constexpr int kTrials = 200;
    constexpr int kEnoughTrials = 25;
    const auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    std::mt19937 random(20261231);
    int trials = 0;
    int landedAfterTheSave = 0;
    for (; trials < kTrials && std::chrono::steady_clock::now() < budget; ++trials) {
        SCOPED_TRACE("trial " + std::to_string(trials + 1));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(folder, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Let a few saves complete, then kill at a random point of a later one.
        const int wanted = std::uniform_int_distribution<int>(1, 4)(random);
        int last = 0;
        for (int got = 0; got < wanted; ++got) {
            ASSERT_EQ(::read(pipeFds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last)) << "the child stopped saving";
        }
        for (int spin = std::uniform_int_distribution<int>(0, 4000)(random); spin > 0; --spin) ::sched_yield();
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        for (int n = 0; ::read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) last = n;
        ::close(pipeFds[0]);

        ASSERT_TRUE(std::filesystem::exists(folder + "/prefs.dat")) << "prefs.dat is missing";
        std::vector<std::string> errors;
        engine::DataFolderLock lock(folder);
        ASSERT_EQ(lock.state(), engine::DataFolderLock::State::Held) << "a killed game let go of the folder";
        FilePrefsBackend backend(folder, [&](const std::string& e) { errors.push_back(e); });
        const engine::PrefEntries entries = backend.Load();
        const auto n = entries.find("n");
        ASSERT_NE(n, entries.end());
        const int loaded = std::get<int>(n->second);
        ASSERT_TRUE(loaded == last || loaded == last + 1) << "loaded " << loaded << " after reported " << last;
        landedAfterTheSave += loaded == last + 1;
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    EXPECT_GE(trials, kEnoughTrials);
    // The load cleared what the kills left: the file, its backup, nothing else.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.dat", "prefs.dat.bak"}));
    RecordProperty("trials", trials);
    RecordProperty("killsAfterTheRename", landedAfterTheSave);
    std::filesystem::remove_all(folder);
}

} // namespace
