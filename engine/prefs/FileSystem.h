#pragma once

#include <string>
#include <string_view>

namespace engine {

// What one file operation came to: done, the path was not there, or another
// failure described for the log.
struct FileResult {
    enum class Kind { Ok, NotFound, Failed };

    Kind kind = Kind::Ok;
    std::string message;

    bool Ok() const { return kind == Kind::Ok; }
    bool NotFound() const { return kind == Kind::NotFound; }

    static FileResult Success() { return {}; }
    static FileResult Missing(std::string message) { return {Kind::NotFound, std::move(message)}; }
    static FileResult Failure(std::string message) { return {Kind::Failed, std::move(message)}; }
};

using FileHandle = int;

// The file operations the preference store needs, as a seam: tests swap in a file
// system that fails a chosen call or stops dead between two of them.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates or truncates a file for writing.
    [[nodiscard]] virtual FileResult OpenForWrite(const std::string& path, FileHandle& handle) = 0;
    // Writes all of data or fails.
    [[nodiscard]] virtual FileResult Write(FileHandle handle, std::string_view data) = 0;
    [[nodiscard]] virtual FileResult Sync(FileHandle handle) = 0;
    [[nodiscard]] virtual FileResult Close(FileHandle handle) = 0;
    // Replaces `to` atomically when it exists.
    [[nodiscard]] virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    // Makes the directory's entries (creations, renames, removals) durable.
    [[nodiscard]] virtual FileResult SyncDirectory(const std::string& directory) = 0;
    [[nodiscard]] virtual FileResult ReadFile(const std::string& path, std::string& contents) = 0;
    [[nodiscard]] virtual FileResult Remove(const std::string& path) = 0;
    // Ok when the path exists, NotFound when it does not.
    [[nodiscard]] virtual FileResult Exists(const std::string& path) = 0;
    [[nodiscard]] virtual FileResult CreateDirectories(const std::string& directory) = 0;
};

} // namespace engine
