/*
 * Checks that saved preferences survive failed steps, crashes, damage and a second writer. Each
 * test runs on a real folder and on an in-memory disk. Stores write through a FaultyFileSystem
 * that counts calls and can fail or stop at a chosen one, while the fixture's helpers look at the
 * same disk directly, so looking neither uses up a call nor meets the fault. The usual course is
 * to save old entries, change them, cue a fault, flush, and then reload as a new process would.
 */
#include "engine/prefs/FaultyFileSystem.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/MemoryFileSystem.h"
#include "engine/prefs/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

using engine::FaultyFileSystem;
using engine::FilePrefsBackend;
using engine::PreferenceStore;
using engine::PrefEntries;

enum class DiskKind { Posix, Memory };

// The test framework finds this by the type's namespace and prints the name where it would
// otherwise show raw bytes.
void PrintTo(DiskKind kind, std::ostream* out) { *out << (kind == DiskKind::Posix ? "Posix" : "Memory"); }

// A data directory on the real disk (a fresh temporary folder) or in memory, seen
// through a FaultyFileSystem that the test can cue.
class PrefsDisk : public ::testing::TestWithParam<DiskKind> {
protected:
    // Tests with loops call TearDown and SetUp again to give each round an empty disk. That also
    // makes a new FaultyFileSystem, but it leaves errors_ as it was.
    void SetUp() override {
        if (GetParam() == DiskKind::Posix) {
            std::string pattern = (std::filesystem::temp_directory_path() / "ms-prefs-XXXXXX").string();
            ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
            root_ = pattern;
            disk_ = std::make_shared<engine::PosixFileSystem>();
        } else {
            root_ = "/mem/data";
            memory_ = std::make_shared<engine::MemoryFileSystem>();
            disk_ = memory_;
            // The memory disk needs its folder made first, as the real one has it from mkdtemp.
            ASSERT_TRUE(disk_->CreateDirectories(root_).Ok());
        }
        faulty_ = std::make_shared<FaultyFileSystem>(disk_);
    }

    void TearDown() override {
        // The memory disk needs no clearing, since SetUp replaces the whole object.
        if (GetParam() == DiskKind::Posix) std::filesystem::remove_all(root_);
    }

    std::string Path(const std::string& name) const { return root_ + "/" + name; }

    // A store over the faulty view, with its errors collected.
    std::unique_ptr<PreferenceStore> OpenStore() {
        // The callback keeps a pointer to the fixture, so the store must not outlive the test.
        auto backend = std::make_unique<FilePrefsBackend>(
            root_, [this](const std::string& message) { errors_.push_back(message); }, faulty_);
        return std::make_unique<PreferenceStore>(std::move(backend));
    }

    // What a fresh start (a new process) reads from the disk as it stands.
    PrefEntries Reload() {
        // Goes round the faulty view, so a cued fault or crash does not touch it. Loading is not a
        // plain read, though: it clears temporary files, moves damaged files aside and may add to
        // errors_, so checks of the disk as the store left it belong before this call.
        FilePrefsBackend backend(root_, [this](const std::string& message) { errors_.push_back(message); }, disk_);
        return backend.Load();
    }

    std::optional<std::string> Bytes(const std::string& name) {
        std::string contents;
        const auto result = disk_->ReadFile(Path(name), contents, SIZE_MAX);
        // A missing file gives nullopt; any other read error fails the test, so that it cannot
        // pass for absence.
        if (result.NotFound()) return std::nullopt;
        EXPECT_TRUE(result.Ok()) << result.message;
        return contents;
    }

    // Writes in place with no temporary file or backup, which lets a test plant damaged or
    // leftover files without adding to the faulty view's count.
    void WriteBytes(const std::string& name, const std::string& bytes) {
        engine::FileHandle handle = -1;
        ASSERT_TRUE(disk_->OpenForWrite(Path(name), handle).Ok());
        ASSERT_TRUE(disk_->Write(handle, bytes).Ok());
        ASSERT_TRUE(disk_->Close(handle).Ok());
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        EXPECT_TRUE(disk_->List(root_, names).Ok());
        // Sorted so that a comparison with a fixed list does not depend on the order in which the
        // disk lists its files.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Names of temporary files in the folder.
    std::vector<std::string> Temporaries() {
        std::vector<std::string> found;
        for (const auto& name : Names()) {
            // Matches anywhere in the name, so a temporary file's own .bak counts too.
            if (name.find(".tmp") != std::string::npos) found.push_back(name);
        }
        return found;
    }

    std::string AllErrors() const {
        std::string all;
        for (const auto& e : errors_) all += e + "\n";
        return all;
    }

    bool AnyErrorMentions(const std::string& text) const {
        return std::any_of(errors_.begin(), errors_.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }

    // The entries before and after the change every fault test makes.
    static void WriteOld(PreferenceStore& store) {
        store.SetInt("gold", 100);
        store.SetString("name", "old");
    }
    // Changes one key, adds one and deletes one, so a mixture of old and new entries equals
    // neither set. The long note also makes the new file longer than the old.
    static void MakeNew(PreferenceStore& store) {
        store.SetInt("gold", 250);
        store.SetString("note", std::string(300, 'n'));
        store.DeleteKey("name");
    }
    static PrefEntries OldEntries() { return {{"gold", 100}, {"name", std::string("old")}}; }
    static PrefEntries NewEntries() { return {{"gold", 250}, {"note", std::string(300, 'n')}}; }

    // Saves gold 1, then gold 2: the file holds 2, its backup 1.
    void SaveGoldTwice() {
        // The two values differ so that a test can tell from the gold alone which file was loaded:
        // 2 from prefs.dat, 1 from its backup.
        auto store = OpenStore();
        store->SetInt("gold", 1);
        ASSERT_TRUE(store->Flush()) << store->LastError();
        store->SetInt("gold", 2);
        ASSERT_TRUE(store->Flush()) << store->LastError();
    }

    // Stores the old entries, makes the new ones and counts the calls of a clean flush of them.
    int CallsOfOneFlush() {
        // Counts the second flush, not the first, because it is the one that has an earlier file
        // to keep as a backup. Resetting just before it leaves the calls of loading and of the
        // first save out of the number.
        auto store = OpenStore();
        WriteOld(*store);
        EXPECT_TRUE(store->Flush());
        MakeNew(*store);
        faulty_->Reset();
        EXPECT_TRUE(store->Flush());
        return faulty_->Calls();
    }

    std::string root_;
    // The disk itself; faulty_ wraps this same object, so both see the same files.
    std::shared_ptr<engine::FileSystem> disk_;
    // Null on the real disk, which the tests use to tell the two kinds apart.
    std::shared_ptr<engine::MemoryFileSystem> memory_;
    std::shared_ptr<FaultyFileSystem> faulty_;
    // Gathers messages from each store and each Reload of a test, so loops that check for one
    // message clear it first.
    std::vector<std::string> errors_;
};

INSTANTIATE_TEST_SUITE_P(Disks, PrefsDisk, ::testing::Values(DiskKind::Posix, DiskKind::Memory),
                         [](const auto& info) { return info.param == DiskKind::Posix ? "Posix" : "Memory"; });

TEST_P(PrefsDisk, FlushKeepsThePreviousFileAsBackupAndReadsBack) {
    for (bool refuseLinks : {false, true}) {
        if (refuseLinks && !memory_) continue; // only the memory disk can refuse links
        SCOPED_TRACE(refuseLinks ? "links refused: the backup is a copy" : "the backup is a link");
        TearDown();
        // Each way of making the backup starts on an empty disk, so the second cannot be satisfied
        // by files from the first.
        SetUp();
        if (refuseLinks) memory_->RefuseLinks(true);
        auto store = OpenStore();
        WriteOld(*store);
        ASSERT_TRUE(store->Flush()) << store->LastError();
        const auto oldBytes = Bytes("prefs.dat");
        MakeNew(*store);
        ASSERT_TRUE(store->Flush()) << store->LastError();
        // The backup has to match byte for byte, whether it was linked or copied.
        EXPECT_EQ(Bytes("prefs.dat.bak"), oldBytes);
        EXPECT_EQ(Reload(), NewEntries());
        // The exact list also shows that no temporary file was left and nothing was moved aside.
        EXPECT_EQ(Names(), (std::vector<std::string>{"prefs.dat", "prefs.dat.bak"}));
        EXPECT_TRUE(errors_.empty());
    }
}

TEST_P(PrefsDisk, FailingAnyStepOfAFlushKeepsThePreviousFileAndReportsIt) {
    // A clean run gives the number of calls, so the loop fails each one in turn and keeps up if a
    // flush gains or loses a step.
    const int steps = CallsOfOneFlush();
    // Keeps the loop from passing without testing anything if the count came out as 0 or too low.
    ASSERT_GE(steps, 7);
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("failing call " + std::to_string(k));
        TearDown();
        SetUp();
        auto store = OpenStore();
        WriteOld(*store);
        ASSERT_TRUE(store->Flush());
        const auto oldBytes = Bytes("prefs.dat");
        MakeNew(*store);

        faulty_->Reset();
        faulty_->FailCall(k);
        // A failure at any step must be reported and leave the entries dirty, since that is what
        // makes the retry below write them again.
        EXPECT_FALSE(store->Flush());
        EXPECT_TRUE(store->IsDirty());
        EXPECT_NE(store->LastError().find("injected failure"), std::string::npos) << store->LastError();
        EXPECT_NE(store->LastError().find(Path("prefs.dat")), std::string::npos) << store->LastError();

        // The old bytes are untouched: still the file, or its backup once the swap began.
        const auto current = Bytes("prefs.dat");
        if (current != oldBytes) {
            EXPECT_EQ(Bytes("prefs.dat.bak"), oldBytes);
        }
        EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        const PrefEntries seen = Reload();
        // Either set is allowed because the failing call may come after the new file has taken its
        // place: the flush then reports failure although the new entries can already be read.
        EXPECT_TRUE(seen == OldEntries() || seen == NewEntries());

        // Lifts the fault and retries with the same store, which must need no reopening to
        // recover.
        faulty_->Reset();
        EXPECT_TRUE(store->Flush()) << store->LastError();
        EXPECT_FALSE(store->IsDirty());
        EXPECT_EQ(Reload(), NewEntries());
    }
}

TEST_P(PrefsDisk, CrashBetweenAnyTwoStepsLeavesTheOldOrTheNewEntriesAndTheFileInPlace) {
    const bool inMemory = GetParam() == DiskKind::Memory;
    for (bool refuseLinks : {false, true}) {
        // Only the memory disk can refuse links, and likewise only it can lose power, so the real
        // disk runs one of the four combinations.
        if (refuseLinks && !inMemory) continue;
        TearDown();
        SetUp();
        if (refuseLinks) memory_->RefuseLinks(true);
        const int steps = CallsOfOneFlush();
        // Starts at 0, a crash before the first call, and ends at the full count, where the whole
        // flush got through.
        for (int k = 0; k <= steps; ++k) {
            for (bool powerCut : {false, true}) {
                if (powerCut && !inMemory) continue;
                SCOPED_TRACE("crash after call " + std::to_string(k) + (powerCut ? " with a power cut" : "") +
                             (refuseLinks ? ", links refused" : ""));
                TearDown();
                SetUp();
                if (refuseLinks) memory_->RefuseLinks(true);
                errors_.clear();
                auto store = OpenStore();
                WriteOld(*store);
                ASSERT_TRUE(store->Flush());
                MakeNew(*store);

                faulty_->Reset();
                faulty_->CrashAfter(k);
                const bool flushed = store->Flush();
                // The store is destroyed while the crash is still in force and before the power
                // cut, so it is gone by the time the disk is read.
                store.reset();
                if (powerCut) memory_->PowerLoss();

                // Checked before Reload, because a fallback to the backup would hide a gap in
                // which prefs.dat did not exist.
                EXPECT_TRUE(Bytes("prefs.dat").has_value()) << "prefs.dat is missing";
                const PrefEntries seen = Reload();
                // Once Flush has reported success the new entries must be there, even after a
                // power cut. Without that report, either set is right, but never a mixture.
                if (flushed) EXPECT_EQ(seen, NewEntries());
                else EXPECT_TRUE(seen == OldEntries() || seen == NewEntries());
                // No torn file was ever in place, and the backup was never needed.
                EXPECT_FALSE(AnyErrorMentions("unreadable")) << AllErrors();
                EXPECT_FALSE(AnyErrorMentions("loaded")) << AllErrors();
                EXPECT_EQ(Temporaries(), std::vector<std::string>{}) << "the next start clears what the crash left";
            }
        }
    }
}

// A read that failed says nothing about the bytes: they may hold the newest progress.
TEST_P(PrefsDisk, AFileThatCouldNotBeReadIsLeftInPlaceAndSavingIsOff) {
    // The file now holds gold 2 and the backup gold 1, so an answer of 1 below can only come from
    // the backup.
    SaveGoldTwice();
    const auto newest = Bytes("prefs.dat");
    // Calls of the load: clear leftovers, read the file.
    faulty_->Reset();
    faulty_->FailCall(2);
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("gold"), 1) << "played from the backup";
    EXPECT_EQ(Bytes("prefs.dat"), newest);
    EXPECT_EQ(Names(), (std::vector<std::string>{"prefs.dat", "prefs.dat.bak"}));
    // A single message has to carry both the cause and the fact that saving is off.
    ASSERT_EQ(errors_.size(), 1u) << AllErrors();
    EXPECT_TRUE(AnyErrorMentions(Path("prefs.dat") + " could not be read (read " + Path("prefs.dat") + ": injected failure)"))
        << AllErrors();
    EXPECT_TRUE(AnyErrorMentions("saving is off for this run")) << AllErrors();

    store->SetInt("gold", 3);
    EXPECT_FALSE(store->Flush());
    EXPECT_NE(store->LastError().find("saving is off"), std::string::npos) << store->LastError();
    EXPECT_EQ(Bytes("prefs.dat"), newest);
    // The read works this time and finds gold 2. Had the store been allowed to save, 3 would have
    // replaced progress it never saw.
    EXPECT_EQ(Reload(), (PrefEntries{{"gold", 2}}));
}

// Real read errors of the disk: a folder in the file's place (seen even by root), and a
// file without read permission (root reads it anyway, so that case is skipped under root).
TEST_P(PrefsDisk, ReadErrorsOfTheDiskAreNotDamage) {
    if (memory_) GTEST_SKIP() << "the real disk's errors";
    struct Case {
        // This text does more than name the case: the loop looks for the word folder in it to
        // decide on a step.
        const char* what;
        bool needsNonRoot;
        void (*make)(const std::string& file);
    };
    const Case cases[] = {
        {"a folder named prefs.dat", false, [](const std::string& file) { std::filesystem::create_directory(file); }},
        {"no read permission", true,
         [](const std::string& file) {
             std::filesystem::permissions(file, std::filesystem::perms::none);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) continue;
        TearDown();
        SetUp();
        errors_.clear();
        SaveGoldTwice();
        // A folder cannot be created where a file of that name exists, so the saved file has to go
        // first.
        if (std::string(c.what).find("folder") != std::string::npos) std::filesystem::remove(Path("prefs.dat"));
        c.make(Path("prefs.dat"));
        auto store = OpenStore();
        EXPECT_TRUE(AnyErrorMentions("could not be read")) << AllErrors();
        // Unreadable is the word for damaged contents, which get moved aside; a failed read must
        // not be reported or treated that way.
        EXPECT_FALSE(AnyErrorMentions("unreadable")) << AllErrors();
        EXPECT_TRUE(std::filesystem::exists(Path("prefs.dat")));
        store->SetInt("gold", 3);
        EXPECT_FALSE(store->Flush());
        EXPECT_NE(store->LastError().find("saving is off"), std::string::npos) << store->LastError();
        std::filesystem::permissions(Path("prefs.dat"), std::filesystem::perms::owner_all);
    }
}

// Root writes into a read-only folder anyway, so this runs only for other users.
TEST_P(PrefsDisk, AReadOnlyFolderFailsTheSaveAndKeepsTheEntriesDirty) {
    if (memory_) GTEST_SKIP() << "the real disk's permissions";
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores the folder's permissions";
    auto store = OpenStore();
    WriteOld(*store);
    ASSERT_TRUE(store->Flush());
    // Read and search rights stay, so the files can still be opened and listed, but nothing can be
    // created, renamed or removed in the folder.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    MakeNew(*store);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->IsDirty());
    EXPECT_NE(store->LastError().find("Permission denied"), std::string::npos) << store->LastError();
    // Gives the rights back for the retry and for TearDown, which could not empty the folder
    // otherwise. The checks since they were taken away are EXPECTs, so a failed one still gets
    // here.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all);
    EXPECT_TRUE(store->Flush()) << store->LastError();
    EXPECT_EQ(Reload(), NewEntries());
}

TEST_P(PrefsDisk, AFileAboveTheSizeLimitIsDamagedAndNotRead) {
    {
        auto store = OpenStore();
        store->SetInt("gold", 1);
        ASSERT_TRUE(store->Flush());
        // The note alone exceeds the 4096 bytes allowed below, while the backup from the first
        // flush holds just the gold and stays under the limit.
        store->SetString("note", std::string(5000, 'x'));
        ASSERT_TRUE(store->Flush());
    }
    const auto large = Bytes("prefs.dat");
    auto backend = std::make_unique<FilePrefsBackend>(
        root_, [this](const std::string& message) { errors_.push_back(message); }, faulty_);
    // Set before the backend is moved into the store, as the test has no pointer to it afterwards.
    backend->SetMaxFileBytes(4096);
    PreferenceStore store(std::move(backend));
    EXPECT_EQ(store.Entries(), (PrefEntries{{"gold", 1}})) << "the backup is loaded";
    // The whole file is kept under its new name, not cut to the limit.
    EXPECT_EQ(Bytes("prefs.dat.unreadable-1"), large);
    EXPECT_TRUE(AnyErrorMentions("is unreadable (larger than 4096 bytes)")) << AllErrors();
}

TEST_P(PrefsDisk, AHugeFileIsRefusedByItsSizeAtTheDefaultLimit) {
    if (memory_) GTEST_SKIP() << "a sparse file on the real disk";
    {
        // Makes an empty file first, because resize_file works on an existing one.
        std::FILE* file = std::fopen(Path("prefs.dat").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    // Sparse: it costs no disk, and reading it whole would take 16 GiB of memory.
    std::filesystem::resize_file(Path("prefs.dat"), std::uintmax_t{16} << 30);
    auto store = OpenStore();
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(AnyErrorMentions("is unreadable (larger than " + std::to_string(FilePrefsBackend::kDefaultMaxFileBytes) +
                                 " bytes)"))
        << AllErrors();
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.dat.unreadable-1"});
}

TEST_P(PrefsDisk, OnlyTheNewestFilesMovedAsideAreKept) {
    // Numbers 1 to 7 are taken, so the damaged prefs.dat becomes number 8. The five highest, 4 to
    // 8, stay and 1 to 3 are removed.
    for (int n = 1; n <= 7; ++n) WriteBytes("prefs.dat.unreadable-" + std::to_string(n), "casualty " + std::to_string(n));
    // This name and the next must survive the clearing: one has no number after the prefix, and
    // the other belongs to the backup's own series.
    WriteBytes("prefs.dat.unreadable-notes", "not one of them");
    WriteBytes("prefs.dat.bak.unreadable-1", "the backup's own");
    WriteBytes("prefs.dat", "garbage");
    auto store = OpenStore();
    EXPECT_EQ(Names(), (std::vector<std::string>{"prefs.dat.bak.unreadable-1", "prefs.dat.unreadable-4",
                                                 "prefs.dat.unreadable-5", "prefs.dat.unreadable-6",
                                                 "prefs.dat.unreadable-7", "prefs.dat.unreadable-8",
                                                 "prefs.dat.unreadable-notes"}));
    EXPECT_EQ(Bytes("prefs.dat.unreadable-8"), "garbage");
    EXPECT_EQ(Bytes("prefs.dat.unreadable-7"), "casualty 7");
}

TEST_P(PrefsDisk, TemporaryFilesOfAnEndedRunAreRemovedAtLoad) {
    {
        auto store = OpenStore();
        store->SetInt("gold", 4);
        ASSERT_TRUE(store->Flush());
    }
    // The three planted names share the prefix prefs.dat.tmp, including one that ends in .bak. The
    // notes file does not, and shows that the clearing leaves other files in the folder alone.
    WriteBytes("prefs.dat.tmp", "from an older build");
    WriteBytes("prefs.dat.tmp-4242-1", "half a sa");
    WriteBytes("prefs.dat.tmp-4242-1.bak", "a backup's next name");
    WriteBytes("notes.txt", "the player's own");
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("gold"), 4);
    // The one flush had no earlier file to keep, so no backup is expected here.
    EXPECT_EQ(Names(), (std::vector<std::string>{"notes.txt", "prefs.dat"}));
}

// Two stores on one folder (the folder lock not taken, as here) never share a temporary
// file: the second saving whole while the first has opened its temporary file leaves
// each save whole.
TEST_P(PrefsDisk, TwoWritersNeverShareATemporaryFile) {
    auto first = OpenStore();
    // The second store works on the plain disk, so its calls are not counted and cannot set off
    // the hook that runs it.
    PreferenceStore second(std::make_unique<FilePrefsBackend>(root_, [this](const std::string& e) { errors_.push_back(e); }, disk_));
    first->SetString("who", "first");
    second.SetString("who", "second, with a longer text");
    // The first flush's calls: open, write, ...
    faulty_->Reset();
    // Runs the whole second save after the first store has opened its temporary file and before it
    // writes to it. With a shared name the two texts would end up in one file.
    faulty_->BeforeCall(2, [&] { EXPECT_TRUE(second.Flush()) << second.LastError(); });
    EXPECT_TRUE(first->Flush()) << first->LastError();
    const PrefEntries seen = Reload();
    // The first store puts its file in place last, so its entries win outright and nothing of the
    // longer second text remains.
    EXPECT_EQ(seen, (PrefEntries{{"who", std::string("first")}}));
    EXPECT_FALSE(AnyErrorMentions("unreadable")) << AllErrors();
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

TEST_P(PrefsDisk, UnreadableFileFallsBackToTheBackupAndIsMovedAsideUnderANewName) {
    struct Case {
        const char* what;
        // Takes the bytes of a good file and returns the damaged ones; the lambdas capture
        // nothing, so a plain function pointer will do.
        std::string (*damage)(std::string);
        const char* reason;
    };
    // Each kind of damage must be reported with its own reason. The version case changes the byte
    // at index 9, and the loader has to name the version it found there instead of complaining of
    // a checksum.
    const Case cases[] = {
        {"flipped byte", [](std::string f) { f[f.size() / 2] ^= 0x20; return f; }, "checksum mismatch"},
        {"cut in half", [](std::string f) { return f.substr(0, f.size() / 2); }, "truncated"},
        {"emptied", [](std::string) { return std::string(); }, "empty"},
        {"newer version", [](std::string f) { f[9] = '7'; return f; }, "unsupported format version 7"},
        {"foreign text", [](std::string) { return std::string("gold=999999\n"); }, "bad header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        errors_.clear();
        SaveGoldTwice();
        const std::string damaged = c.damage(*Bytes("prefs.dat"));
        WriteBytes("prefs.dat", damaged);
        // Number 1 is taken, so the damaged file must go to number 2 and leave the earlier one as
        // it was.
        WriteBytes("prefs.dat.unreadable-1", "an earlier casualty");

        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("gold"), 1);
        EXPECT_EQ(Bytes("prefs.dat.unreadable-1"), "an earlier casualty");
        EXPECT_EQ(Bytes("prefs.dat.unreadable-2"), damaged);
        // The damaged file was moved, not copied, which leaves the name free for the next save.
        EXPECT_FALSE(Bytes("prefs.dat").has_value());
        EXPECT_TRUE(AnyErrorMentions(Path("prefs.dat") + " is unreadable (")) << AllErrors();
        EXPECT_TRUE(AnyErrorMentions(c.reason)) << AllErrors();
        EXPECT_TRUE(AnyErrorMentions("moved it to " + Path("prefs.dat.unreadable-2")));

        // The recovered entries are written back at the next flush, the backup kept.
        EXPECT_TRUE(store->IsDirty());
        ASSERT_TRUE(store->Flush()) << store->LastError();
        EXPECT_EQ(Reload(), (PrefEntries{{"gold", 1}}));
        // At that flush there was no prefs.dat to keep, so the backup was not replaced. Both files
        // hold gold 1, and equal entries give equal bytes.
        EXPECT_EQ(Bytes("prefs.dat"), Bytes("prefs.dat.bak"));
    }
}

TEST_P(PrefsDisk, WithBothFilesUnreadableTheStoreStartsEmptyAndKeepsBoth) {
    WriteBytes("prefs.dat", "garbage one");
    WriteBytes("prefs.dat.bak", "garbage two");
    auto store = OpenStore();
    EXPECT_TRUE(store->Entries().empty());
    // The file and its backup are numbered separately, so both get number 1.
    EXPECT_EQ(Bytes("prefs.dat.unreadable-1"), "garbage one");
    EXPECT_EQ(Bytes("prefs.dat.bak.unreadable-1"), "garbage two");
    EXPECT_TRUE(AnyErrorMentions("no readable preference file"));

    store->SetInt("gold", 5);
    // Saving stays on, unlike after a failed read, because both damaged files are kept under other
    // names and the save overwrites neither.
    ASSERT_TRUE(store->Flush()) << store->LastError();
    EXPECT_EQ(Reload(), (PrefEntries{{"gold", 5}}));
    EXPECT_EQ(Bytes("prefs.dat.unreadable-1"), "garbage one");
}

TEST_P(PrefsDisk, MissingFileWithABackupLoadsTheBackup) {
    {
        auto store = OpenStore();
        store->SetInt("gold", 7);
        ASSERT_TRUE(store->Flush());
        store->SetInt("gold", 8);
        ASSERT_TRUE(store->Flush());
    }
    // Leaves just the backup, which is one save behind and holds 7.
    ASSERT_TRUE(disk_->Remove(Path("prefs.dat")).Ok());
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("gold"), 7);
    EXPECT_TRUE(AnyErrorMentions("is missing; loaded " + Path("prefs.dat.bak")));
    // Entries taken from the backup count as unsaved, so the next flush puts prefs.dat back even
    // if nothing else changes.
    EXPECT_TRUE(store->IsDirty());
}

TEST_P(PrefsDisk, AnUnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Planted through the plain disk, so the faulty view's count still stands at 0 and needs no
    // reset before the fault is cued.
    WriteBytes("prefs.dat", "garbage");
    // Calls of the load: clear leftovers, read the file, look for a free name, rename it there.
    faulty_->FailCall(4);
    auto store = OpenStore();
    EXPECT_TRUE(AnyErrorMentions("could not be moved aside"));
    store->SetInt("gold", 1);
    // The damaged file still sits under its own name, so a save would replace the only copy of it.
    EXPECT_FALSE(store->Flush());
    EXPECT_NE(store->LastError().find("saving is off"), std::string::npos) << store->LastError();
    EXPECT_TRUE(store->IsDirty());
    EXPECT_EQ(Bytes("prefs.dat"), "garbage");
}

TEST_P(PrefsDisk, LoadedStoreWithNothingChangedWritesNothing) {
    {
        auto store = OpenStore();
        store->SetInt("gold", 30000);
        store->SetFloat("volume", 0.25f);
        store->SetString("name", "Zub");
        ASSERT_TRUE(store->Flush());
    }
    const auto bytes = Bytes("prefs.dat");
    auto store = OpenStore();
    EXPECT_FALSE(store->IsDirty());
    // Drops the calls made by loading, so the count below covers the setters and the flush alone.
    faulty_->Reset();
    store->SetInt("gold", 30000);
    store->SetFloat("volume", 0.25f);
    store->SetString("name", "Zub");
    // Deleting a key that does not exist is no change, just like setting a value that is already
    // there.
    store->DeleteKey("absent");
    EXPECT_FALSE(store->IsDirty());
    EXPECT_TRUE(store->Flush());
    // A clean store reports success without touching the disk, so flushing often costs no file
    // work.
    EXPECT_EQ(faulty_->Calls(), 0);
    EXPECT_EQ(Bytes("prefs.dat"), bytes);
}

TEST_P(PrefsDisk, FirstFlushCreatesTheDataDirectory) {
    // Neither level exists yet, so the whole path has to be created by the flush.
    const std::string nested = root_ + "/nested/deeper";
    FilePrefsBackend* backend = nullptr;
    // Built by a lambda called on the spot, so the raw pointer can be noted before the store takes
    // ownership. The pointer is good for as long as the store lives.
    PreferenceStore store([&] {
        auto b = std::make_unique<FilePrefsBackend>(nested, [this](const std::string& e) { errors_.push_back(e); }, faulty_);
        backend = b.get();
        return b;
    }());
    store.SetString("name", "first run");
    ASSERT_TRUE(store.Flush()) << store.LastError();
    EXPECT_EQ(backend->FilePath(), nested + "/prefs.dat");
    // Reload reads root_, so the nested folder needs a backend of its own here.
    EXPECT_EQ(FilePrefsBackend(nested, {}, disk_).Load(), (PrefEntries{{"name", std::string("first run")}}));
    EXPECT_TRUE(errors_.empty());
}

} // namespace
