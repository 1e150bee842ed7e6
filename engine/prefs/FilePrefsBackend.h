#pragma once

#include "engine/prefs/FileSystem.h"
#include "engine/prefs/PreferenceStore.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keeps the entries in one file of the data directory, replaced atomically:
//
//   <dir>/prefs.dat                the current file
//   <dir>/prefs.dat.bak            the file it replaced, kept as a backup
//   <dir>/prefs.dat.tmp-<p>-<n>    the next file while it is being written (and, with
//                                  ".bak" after it, the backup's next name); unique to
//                                  this process and backend
//
// Save writes the temporary file whole, syncs and closes it, gives the current file a
// second name by a hard link (or copies it where links are refused) and renames that
// over the backup, renames the temporary file over the current one and syncs the
// directory. The current file is never missing once it has been written, and at every
// step it holds the old or the new entries in full.
//
// Load reads the current file, or the backup when the current file is missing or
// damaged: it decodes badly (bad checksum, cut short, another format version) or is
// larger than MaxFileBytes, which is refused without reading it. A damaged file is
// renamed aside to "<name>.unreadable-<n>" with n above any before it, never
// overwritten, and reported through the error sink; only the newest kKeptAside of
// them are kept. If it cannot be moved aside, saving is refused so that nothing
// overwrites it. A file whose bytes could not be read at all (permission denied, an
// I/O error, no file handles left) is not damaged: it is left in place, the backup
// (if readable) is loaded for play, and saving is off for the run, so the newest
// save is never replaced by an older one.
//
// Load also removes the temporary files a killed run left, so the caller must hold
// the folder (DataFolderLock) before loading.
class FilePrefsBackend final : public PrefsBackend {
public:
    using ErrorSink = std::function<void(const std::string&)>;

    static constexpr std::size_t kDefaultMaxFileBytes = std::size_t{64} << 20;
    static constexpr int kKeptAside = 5;

    // A null file system means the real disk; a null sink writes errors to stderr.
    explicit FilePrefsBackend(std::string directory, ErrorSink onError = {}, std::shared_ptr<FileSystem> files = {},
                              std::string fileName = "prefs.dat");

    PrefEntries Load() override;
    bool Save(const PrefEntries& entries, std::string& error) override;
    bool NeedsRewriteAfterLoad() const override { return needsRewrite_; }

    void SetMaxFileBytes(std::size_t bytes) { maxFileBytes_ = bytes; }
    bool SavingOff() const { return !savesBlocked_.empty(); }

    const std::string& FilePath() const { return path_; }
    const std::string& BackupPath() const { return backupPath_; }
    const std::string& TemporaryPath() const { return temporaryPath_; }

private:
    enum class Read { Loaded, Missing, Damaged, Failed };
    // Reads and decodes a file; a damaged one is moved aside, and the failure of a read
    // that got no bytes is described in readError.
    Read ReadFile(const std::string& path, PrefEntries& entries, std::string& readError);
    // Renames a damaged file to a new unique name; gives that name or "" on failure.
    std::string MoveAside(const std::string& path, const std::string& reason);
    // Removes all but the newest kKeptAside files moved aside from path.
    void PruneAside(const std::string& path, const std::vector<std::string>& names);
    // Removes the temporary files of runs that ended while saving.
    void RemoveLeftovers();
    // Writes, syncs and closes a new file whole, or removes what it wrote; step names a failure.
    FileResult WriteTemporary(const std::string& path, std::string_view bytes, std::string& step);
    // Points the backup at the current file's bytes; NotFound when there is no current file.
    FileResult KeepBackup(std::string& step);
    bool Fail(std::string& error, const std::string& step, const FileResult& result);
    void Report(const std::string& message) const;

    std::string directory_;
    std::string fileName_;
    std::string path_;
    std::string backupPath_;
    std::string temporaryPath_;
    std::string backupTemporaryPath_;
    ErrorSink onError_;
    std::shared_ptr<FileSystem> files_;
    std::size_t maxFileBytes_ = kDefaultMaxFileBytes;
    bool needsRewrite_ = false;
    std::string savesBlocked_; // why saving is refused, if it is
};

} // namespace engine
