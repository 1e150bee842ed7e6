#pragma once

#include "engine/prefs/FileSystem.h"

#include <map>
#include <set>
#include <vector>

namespace engine {

// A file system in memory that also tracks what would survive a power cut: file
// contents become durable when the file is synced, directory entries (creations,
// renames, removals) when their directory is synced. PowerLoss() throws away the
// rest, the worst a real disk may do. Hard links share their file, as on a real disk.
class MemoryFileSystem final : public FileSystem {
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

    // Reverts every file and directory entry to its last durable state and closes all handles.
    void PowerLoss();
    // Makes Link unsupported, as on a file system without hard links.
    void RefuseLinks(bool refuse) { refuseLinks_ = refuse; }

private:
    struct Inode {
        std::string data;
        std::string durableData;
    };

    std::map<int, Inode> inodes_;
    std::map<std::string, int> names_;        // path -> inode, as seen now
    std::map<std::string, int> durableNames_; // path -> inode, after a power cut
    std::map<FileHandle, int> open_;          // handle -> inode
    std::set<std::string> directories_;
    int nextInode_ = 1;
    FileHandle nextHandle_ = 3;
    bool refuseLinks_ = false;
};

} // namespace engine
