#include "engine/prefs/FilePrefsBackend.h"

#include "engine/prefs/PosixFileSystem.h"
#include "engine/prefs/PrefsFileFormat.h"

#include <iostream>

namespace engine {

FilePrefsBackend::FilePrefsBackend(std::string directory, ErrorSink onError, std::shared_ptr<FileSystem> files,
                                   std::string fileName)
    : directory_(directory.empty() ? "." : std::move(directory)),
      onError_(std::move(onError)),
      files_(files ? std::move(files) : std::make_shared<PosixFileSystem>()) {
    while (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
    path_ = (directory_ == "/" ? "" : directory_) + "/" + fileName;
    backupPath_ = path_ + ".bak";
    temporaryPath_ = path_ + ".tmp";
}

void FilePrefsBackend::Report(const std::string& message) const {
    if (onError_) onError_(message);
    else std::cerr << message << '\n';
}

FilePrefsBackend::Read FilePrefsBackend::ReadFile(const std::string& path, PrefEntries& entries) {
    std::string contents;
    const FileResult read = files_->ReadFile(path, contents);
    if (read.NotFound()) return Read::Missing;
    std::string reason;
    if (!read.Ok()) reason = read.message;
    else if (DecodePrefs(contents, entries, reason)) return Read::Loaded;
    entries.clear();
    MoveAside(path, reason);
    return Read::Unreadable;
}

std::string FilePrefsBackend::MoveAside(const std::string& path, const std::string& reason) {
    for (int n = 1;; ++n) {
        const std::string aside = path + ".unreadable-" + std::to_string(n);
        const FileResult exists = files_->Exists(aside);
        if (exists.Ok()) continue;
        if (exists.NotFound()) {
            const FileResult moved = files_->Rename(path, aside);
            if (moved.Ok()) {
                Report("prefs: " + path + " is unreadable (" + reason + "); moved it to " + aside);
                return aside;
            }
            savesBlocked_ = path + " is unreadable (" + reason + ") and could not be moved aside (" + moved.message + ")";
        } else {
            savesBlocked_ = path + " is unreadable (" + reason + ") and could not be moved aside (" + exists.message + ")";
        }
        Report("prefs: " + savesBlocked_ + "; saving is off so it is not overwritten");
        return {};
    }
}

PrefEntries FilePrefsBackend::Load() {
    needsRewrite_ = false;
    PrefEntries entries;
    const Read current = ReadFile(path_, entries);
    if (current == Read::Loaded) return entries;

    const Read backup = ReadFile(backupPath_, entries);
    if (backup == Read::Loaded) {
        // Write the current file again soon, so the store has two good copies once more.
        needsRewrite_ = true;
        Report("prefs: " + std::string(current == Read::Missing ? path_ + " is missing" : "using the backup") +
               "; loaded " + backupPath_);
        return entries;
    }
    if (current == Read::Unreadable || backup == Read::Unreadable) {
        Report("prefs: no readable preference file in " + directory_ + "; starting with no entries");
    }
    return {};
}

bool FilePrefsBackend::Fail(std::string& error, const std::string& step, const FileResult& result) {
    error = "prefs: saving " + path_ + " failed at " + step + ": " + result.message;
    return false;
}

bool FilePrefsBackend::Save(const PrefEntries& entries, std::string& error) {
    if (!savesBlocked_.empty()) {
        error = "prefs: saving is off: " + savesBlocked_;
        return false;
    }
    const std::string bytes = EncodePrefs(entries);

    FileHandle handle = -1;
    FileResult result = files_->OpenForWrite(temporaryPath_, handle);
    if (result.NotFound()) {
        const FileResult created = files_->CreateDirectories(directory_);
        if (!created.Ok()) return Fail(error, "creating the data directory", created);
        result = files_->OpenForWrite(temporaryPath_, handle);
    }
    if (!result.Ok()) return Fail(error, "opening the temporary file", result);

    const auto abandon = [&](const char* step, const FileResult& failure, bool open) {
        if (open) (void)files_->Close(handle);
        (void)files_->Remove(temporaryPath_);
        return Fail(error, step, failure);
    };
    if (result = files_->Write(handle, bytes); !result.Ok()) return abandon("writing", result, true);
    if (result = files_->Sync(handle); !result.Ok()) return abandon("syncing the temporary file", result, true);
    if (result = files_->Close(handle); !result.Ok()) return abandon("closing the temporary file", result, false);

    // The first save has no current file to keep.
    result = files_->Rename(path_, backupPath_);
    if (!result.Ok() && !result.NotFound()) return abandon("keeping the backup", result, false);
    // From here until the next rename only the backup holds the entries; Load falls back to it.
    if (result = files_->Rename(temporaryPath_, path_); !result.Ok()) return abandon("replacing the file", result, false);
    // The new file is in place but its name may not survive a power cut yet; report
    // the save as failed so the entries stay dirty and the next flush syncs again.
    if (result = files_->SyncDirectory(directory_); !result.Ok()) return Fail(error, "syncing the data directory", result);
    needsRewrite_ = false;
    return true;
}

} // namespace engine
