#pragma once

#include "engine/prefs/FileSystem.h"
#include "engine/prefs/PreferenceStore.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Keeps the entries in one file of the data directory, replaced atomically:
//
//   <dir>/prefs.dat        the current file
//   <dir>/prefs.dat.bak    the file it replaced, kept as a backup
//   <dir>/prefs.dat.tmp    the next file while it is being written
//
// Save writes the temporary file whole, syncs and closes it, renames the current
// file to the backup, renames the temporary file into place and syncs the
// directory. At every step the disk holds the old or the new entries in full.
//
// Load reads the current file, or the backup when the current file is missing
// or unreadable (bad checksum, cut short, another format version). An unreadable
// file is renamed aside to "<name>.unreadable-<n>" with a fresh n, never
// overwritten, and reported through the error sink. If it cannot be moved aside,
// saving is refused so that nothing overwrites it.
class FilePrefsBackend final : public PrefsBackend {
public:
    using ErrorSink = std::function<void(const std::string&)>;

    // A null file system means the real disk; a null sink writes errors to stderr.
    explicit FilePrefsBackend(std::string directory, ErrorSink onError = {}, std::shared_ptr<FileSystem> files = {},
                              std::string fileName = "prefs.dat");

    PrefEntries Load() override;
    bool Save(const PrefEntries& entries, std::string& error) override;
    bool NeedsRewriteAfterLoad() const override { return needsRewrite_; }

    const std::string& FilePath() const { return path_; }
    const std::string& BackupPath() const { return backupPath_; }
    const std::string& TemporaryPath() const { return temporaryPath_; }

private:
    enum class Read { Loaded, Missing, Unreadable };
    Read ReadFile(const std::string& path, PrefEntries& entries);
    // Renames an unreadable file to a new unique name; gives that name or "" on failure.
    std::string MoveAside(const std::string& path, const std::string& reason);
    bool Fail(std::string& error, const std::string& step, const FileResult& result);
    void Report(const std::string& message) const;

    std::string directory_;
    std::string path_;
    std::string backupPath_;
    std::string temporaryPath_;
    ErrorSink onError_;
    std::shared_ptr<FileSystem> files_;
    bool needsRewrite_ = false;
    std::string savesBlocked_; // why saving is refused, if it is
};

} // namespace engine
