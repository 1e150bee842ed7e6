/*
 * Implements the FileSystem interface with one override for each operation, so code that holds a
 * FileSystem reaches the disk without naming this class. Declares no state of its own: an open
 * file is known by the FileHandle that OpenForWrite hands out and that Write, Sync and Close take
 * back.
 */
#pragma once

#include "engine/prefs/FileSystem.h"

namespace engine {

// The real disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
public:
    FileResult OpenForWrite(const std::string& path, FileHandle& handle) override;
    FileResult Write(FileHandle handle, std::string_view data) override;
    FileResult Sync(FileHandle handle) override;
    FileResult Close(FileHandle handle) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult Link(const std::string& from, const std::string& to) override;
    FileResult SyncDirectory(const std::string& directory) override;
    FileResult ReadFile(const std::string& path, std::string& contents, std::size_t maxBytes) override;
    FileResult Remove(const std::string& path) override;
    FileResult Exists(const std::string& path) override;
    FileResult CreateDirectories(const std::string& directory) override;
    FileResult List(const std::string& directory, std::vector<std::string>& names) override;
};

} // namespace engine
