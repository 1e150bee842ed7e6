#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What one file operation came to: done, the path was not there, the file was larger
// than the reader allows, the operation is not supported here (a hard link on a file
// system without them), or another failure described for the log.
struct FileResult {
    enum class Kind { Ok, NotFound, TooLarge, Unsupported, Failed };

    Kind kind = Kind::Ok;
    std::string message;

    bool Ok() const { return kind == Kind::Ok; }
    bool NotFound() const { return kind == Kind::NotFound; }
    bool TooLarge() const { return kind == Kind::TooLarge; }
    bool Unsupported() const { return kind == Kind::Unsupported; }

    static FileResult Success() { return {}; }
    static FileResult Missing(std::string message) { return {Kind::NotFound, std::move(message)}; }
    static FileResult Oversized(std::string message) { return {Kind::TooLarge, std::move(message)}; }
    static FileResult NotSupported(std::string message) { return {Kind::Unsupported, std::move(message)}; }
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
    // Gives the file at `from` a second name `to`, which must not exist. Unsupported where
    // the file system refuses hard links.
    [[nodiscard]] virtual FileResult Link(const std::string& from, const std::string& to) = 0;
    // Makes the directory's entries (creations, renames, removals) durable.
    [[nodiscard]] virtual FileResult SyncDirectory(const std::string& directory) = 0;
    // The whole file, or TooLarge without reading it when it holds more than maxBytes.
    [[nodiscard]] virtual FileResult ReadFile(const std::string& path, std::string& contents, std::size_t maxBytes) = 0;
    [[nodiscard]] virtual FileResult Remove(const std::string& path) = 0;
    // Ok when the path exists, NotFound when it does not.
    [[nodiscard]] virtual FileResult Exists(const std::string& path) = 0;
    [[nodiscard]] virtual FileResult CreateDirectories(const std::string& directory) = 0;
    // The names (not paths) of the entries directly inside a directory, in no set order.
    [[nodiscard]] virtual FileResult List(const std::string& directory, std::vector<std::string>& names) = 0;
};

} // namespace engine
