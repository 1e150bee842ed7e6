/*
 * Loads and saves preference entries through a FileSystem, keeping a current file and a backup of
 * the one before it. Load sweeps away leftovers, then tries the current file and after it the
 * backup, and sorts each result into loaded, missing, damaged or failed. Save builds the new file
 * under a temporary name, secures the backup and only then renames the new file into place. The
 * two halves meet in savesBlocked_: once a load sets it, nothing here clears it and Save refuses
 * from then on. needsRewrite_ is set when the backup had to serve and cleared by the next complete
 * save.
 */
#include "engine/prefs/FilePrefsBackend.h"

#include "engine/prefs/PosixFileSystem.h"
#include "engine/prefs/PrefsFileFormat.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iostream>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kAsideTag = ".unreadable-";

// The number n of "<file>.unreadable-<n>", or 0 for any other name.
unsigned long long AsideNumber(std::string_view name, std::string_view file) {
    // At least one character must follow the tag, so "prefs.dat.unreadable-" gives 0. The length
    // test comes first because substr throws when its start lies beyond the end of the name.
    if (name.size() <= file.size() + kAsideTag.size() || name.substr(0, file.size()) != file ||
        name.substr(file.size(), kAsideTag.size()) != kAsideTag)
        return 0;
    const std::string_view digits = name.substr(file.size() + kAsideTag.size());
    unsigned long long n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The digits must run to the end of the name: "12" gives 12, while "12x" stops early and gives
    // 0, as does a number too large for the type.
    return error == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole string is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

} // namespace

FilePrefsBackend::FilePrefsBackend(std::string directory, ErrorSink onError, std::shared_ptr<FileSystem> files,
                                   std::string fileName)
    : directory_(directory.empty() ? "." : std::move(directory)),
      fileName_(std::move(fileName)),
      onError_(std::move(onError)),
      files_(files ? std::move(files) : std::make_shared<PosixFileSystem>()) {
    while (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
    // "/data//" has been trimmed to "/data" by now, but the root keeps its slash and is
    // special-cased here to give "/prefs.dat" rather than "//prefs.dat".
    path_ = (directory_ == "/" ? "" : directory_) + "/" + fileName_;
    backupPath_ = path_ + ".bak";
    // Unique to this process and backend, so no two writers ever share a temporary file.
    static std::atomic<int> serial{0};
    // In process 812 the first backend gets "prefs.dat.tmp-812-1". RemoveLeftovers finds these
    // names by the ".tmp" prefix, so the two must change together.
    temporaryPath_ = path_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    backupTemporaryPath_ = temporaryPath_ + ".bak";
}

void FilePrefsBackend::Report(const std::string& message) const {
    if (onError_) onError_(message);
    else std::cerr << message << '\n';
}

// Only a file that was too large or would not decode is moved aside. A read that failed for
// another reason returns before MoveAside, because its bytes may be good. Entries are empty unless
// the result is Loaded.
FilePrefsBackend::Read FilePrefsBackend::ReadFile(const std::string& path, PrefEntries& entries, std::string& readError) {
    entries.clear();
    std::string contents;
    const FileResult read = files_->ReadFile(path, contents, maxFileBytes_);
    if (read.NotFound()) return Read::Missing;
    std::string reason;
    if (read.TooLarge()) {
        reason = "larger than " + std::to_string(maxFileBytes_) + " bytes";
    } else if (!read.Ok()) {
        readError = read.message;
        return Read::Failed;
    } else if (DecodePrefs(contents, entries, reason)) {
        return Read::Loaded;
    }
    entries.clear();
    MoveAside(path, reason);
    return Read::Damaged;
}

// Lists the folder to find the highest number in use and takes the next: with 1 and 3 present the
// new name ends in 4, so a gap is not refilled and the order of the numbers stays the order of
// age.
std::string FilePrefsBackend::MoveAside(const std::string& path, const std::string& reason) {
    const std::string file = NameOf(path);
    std::vector<std::string> names;
    FileResult result = files_->List(directory_, names);
    if (result.Ok()) {
        unsigned long long newest = 0;
        for (const auto& name : names) newest = std::max(newest, AsideNumber(name, file));
        const std::string aside = path + std::string(kAsideTag) + std::to_string(newest + 1);
        result = files_->Rename(path, aside);
        if (result.Ok()) {
            Report("prefs: " + path + " is unreadable (" + reason + "); moved it to " + aside);
            // The listing was taken before the rename, so the new name is added by hand for
            // PruneAside to count it among the files to keep.
            names.push_back(NameOf(aside));
            PruneAside(path, names);
            return aside;
        }
    }
    // Reached when either the listing or the rename failed; result holds the message of whichever
    // it was. A non-empty savesBlocked_ is what makes Save refuse.
    savesBlocked_ = path + " is unreadable (" + reason + ") and could not be moved aside (" + result.message + ")";
    Report("prefs: " + savesBlocked_ + "; saving is off so it is not overwritten");
    return {};
}

void FilePrefsBackend::PruneAside(const std::string& path, const std::vector<std::string>& names) {
    const std::string file = NameOf(path);
    std::vector<std::pair<unsigned long long, std::string>> aside;
    for (const auto& name : names) {
        if (const auto n = AsideNumber(name, file)) aside.emplace_back(n, name);
    }
    // Returning here also keeps the unsigned subtraction below from wrapping round when there are
    // fewer files than the limit.
    if (aside.size() <= static_cast<std::size_t>(kKeptAside)) return;
    // Pairs sort by number first, so 10 comes after 9, which sorting by name would reverse. With
    // seven files and a limit of five, the resize leaves the two lowest numbers to be removed.
    std::sort(aside.begin(), aside.end());
    aside.resize(aside.size() - kKeptAside); // the oldest
    for (const auto& [n, name] : aside) {
        const std::string old = directory_ + "/" + name;
        if (const FileResult removed = files_->Remove(old); !removed.Ok() && !removed.NotFound())
            Report("prefs: could not remove the old " + old + ": " + removed.message);
    }
}

void FilePrefsBackend::RemoveLeftovers() {
    std::vector<std::string> names;
    if (!files_->List(directory_, names).Ok()) return; // no folder yet, or unreadable: the load says why
    // The prefix covers the temporary files of every process and backend, not just this one's, and
    // the backup's temporary name too. The current file, the backup and the files moved aside do
    // not match it.
    const std::string temporary = fileName_ + ".tmp";
    for (const auto& name : names) {
        if (name.compare(0, temporary.size(), temporary) != 0) continue;
        (void)files_->Remove(directory_ + "/" + name);
    }
}

PrefEntries FilePrefsBackend::Load() {
    needsRewrite_ = false;
    RemoveLeftovers();
    PrefEntries entries;
    std::string currentError;
    const Read current = ReadFile(path_, entries, currentError);
    // A good current file ends the load here, so the backup is not read and damage to it goes
    // unnoticed.
    if (current == Read::Loaded) return entries;

    std::string backupError;
    const Read backup = ReadFile(backupPath_, entries, backupError);
    if (current == Read::Failed || backup == Read::Failed) {
        // Not damage: the bytes may be fine. Keep both files as they are and write nothing.
        const bool currentFailed = current == Read::Failed;
        // When both reads failed, the current file's error is the one given.
        savesBlocked_ = (currentFailed ? path_ : backupPath_) + " could not be read (" +
                        (currentFailed ? currentError : backupError) + ")";
        Report("prefs: " + savesBlocked_ + "; it is left as it is and saving is off for this run" +
               (backup == Read::Loaded ? "; playing from " + backupPath_ + ", unsaved" : ""));
        return backup == Read::Loaded ? entries : PrefEntries{};
    }
    if (backup == Read::Loaded) {
        // Write the current file again soon, so the store has two good copies once more.
        needsRewrite_ = true;
        Report("prefs: " + std::string(current == Read::Missing ? path_ + " is missing" : "using the backup") +
               "; loaded " + backupPath_);
        return entries;
    }
    // Two missing files are an ordinary first run and pass without a report.
    if (current == Read::Damaged || backup == Read::Damaged) {
        Report("prefs: no readable preference file in " + directory_ + "; starting with no entries");
    }
    return {};
}

bool FilePrefsBackend::Fail(std::string& error, const std::string& step, const FileResult& result) {
    error = "prefs: saving " + path_ + " failed at " + step + ": " + result.message;
    return false;
}

// A NotFound from the first open is taken to mean the folder is missing, so it is created and the
// open tried once more.
FileResult FilePrefsBackend::WriteTemporary(const std::string& path, std::string_view bytes, std::string& step) {
    FileHandle handle = -1;
    FileResult result = files_->OpenForWrite(path, handle);
    if (result.NotFound()) {
        if (const FileResult created = files_->CreateDirectories(directory_); !created.Ok()) {
            step = "creating the data directory";
            return created;
        }
        result = files_->OpenForWrite(path, handle);
    }
    if (!result.Ok()) {
        step = "opening " + path;
        return result;
    }
    // Cleans up after a failure but returns that first failure, ignoring how the cleanup went.
    // After a failed Close, open is false: the descriptor may already be released, and closing its
    // number again could hit another file.
    const auto abandon = [&](const char* what, FileResult failure, bool open) {
        if (open) (void)files_->Close(handle);
        (void)files_->Remove(path);
        step = what + (" " + path);
        return failure;
    };
    if (result = files_->Write(handle, bytes); !result.Ok()) return abandon("writing", result, true);
    // Syncing must come before the caller's rename; otherwise a power cut could leave the final
    // name on a file whose bytes never reached the disk.
    if (result = files_->Sync(handle); !result.Ok()) return abandon("syncing", result, true);
    if (result = files_->Close(handle); !result.Ok()) return abandon("closing", result, false);
    return result;
}

// The backup is prepared under a temporary name because Link needs an unused one, and removing the
// old backup first would leave a moment without any. The rename then swaps it in one step.
FileResult FilePrefsBackend::KeepBackup(std::string& step) {
    // A name left by a rename that found both names on one file (after a crash) would block the link.
    FileResult result = files_->Remove(backupTemporaryPath_);
    if (!result.Ok() && !result.NotFound()) {
        step = "clearing " + backupTemporaryPath_;
        return result;
    }
    result = files_->Link(path_, backupTemporaryPath_);
    // Without hard links the current file's bytes are copied instead, with the same write, sync
    // and close as a new file.
    if (result.Unsupported()) {
        std::string bytes;
        result = files_->ReadFile(path_, bytes, maxFileBytes_);
        if (result.NotFound()) return result;
        if (!result.Ok()) {
            step = "copying " + path_ + " for the backup";
            return result;
        }
        if (result = WriteTemporary(backupTemporaryPath_, bytes, step); !result.Ok()) return result;
    } else if (result.NotFound()) {
        return result; // the first save: no current file to keep
    } else if (!result.Ok()) {
        step = "linking the backup";
        return result;
    }
    if (result = files_->Rename(backupTemporaryPath_, backupPath_); !result.Ok()) {
        (void)files_->Remove(backupTemporaryPath_);
        step = "keeping the backup";
    }
    return result;
}

// The new file is written first, so a full disk fails the save before the backup or the current
// file is touched.
bool FilePrefsBackend::Save(const PrefEntries& entries, std::string& error) {
    if (!savesBlocked_.empty()) {
        error = "prefs: saving is off: " + savesBlocked_;
        return false;
    }
    std::string step;
    FileResult result = WriteTemporary(temporaryPath_, EncodePrefs(entries), step);
    if (!result.Ok()) return Fail(error, step, result);

    result = KeepBackup(step);
    // NotFound means there was no current file to back up, as on a first save, and the save goes
    // on.
    if (!result.Ok() && !result.NotFound()) {
        (void)files_->Remove(temporaryPath_);
        return Fail(error, step, result);
    }
    // One rename replaces the current file: it is never missing, only old or new.
    if (result = files_->Rename(temporaryPath_, path_); !result.Ok()) {
        (void)files_->Remove(temporaryPath_);
        return Fail(error, "replacing the file", result);
    }
    // The new file is in place but its name may not survive a power cut yet; report
    // the save as failed so the entries stay dirty and the next flush syncs again.
    if (result = files_->SyncDirectory(directory_); !result.Ok()) return Fail(error, "syncing the data directory", result);
    needsRewrite_ = false;
    return true;
}

} // namespace engine
