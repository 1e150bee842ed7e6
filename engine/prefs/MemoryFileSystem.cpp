/*
 * Models a disk as maps from names to inode numbers and from inode numbers to bytes, each in a
 * present and a durable version. Open handles refer to inodes rather than names, so renaming or
 * removing a file does not disturb a write in progress. Sync makes a file's bytes durable and
 * SyncDirectory makes its name durable; neither does the other's work, so a new file needs both to
 * outlive PowerLoss.
 */
#include "engine/prefs/MemoryFileSystem.h"

namespace engine {

namespace {

std::string Parent(const std::string& path) {
    // "/d/prefs.dat" gives "/d", and a bare name gives ".".
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace

FileResult MemoryFileSystem::OpenForWrite(const std::string& path, FileHandle& handle) {
    if (directories_.count(path)) return FileResult::Failure("open " + path + ": is a directory");
    // The folder "." counts as present without being created; another must have gone through
    // CreateDirectories first, or the caller gets NotFound.
    if (Parent(path) != "." && !directories_.count(Parent(path))) return FileResult::Missing("open " + path + ": no such directory");
    auto name = names_.find(path);
    int inode;
    if (name == names_.end()) {
        inode = nextInode_++;
        inodes_[inode] = {};
        names_[path] = inode;
    } else {
        inode = name->second;
        // Truncating leaves durableData alone, so a power cut before the next Sync brings back the
        // bytes last synced.
        inodes_[inode].data.clear();
    }
    handle = nextHandle_++;
    open_[handle] = inode;
    return FileResult::Success();
}

FileResult MemoryFileSystem::Write(FileHandle handle, std::string_view data) {
    auto it = open_.find(handle);
    if (it == open_.end()) return FileResult::Failure("write: bad handle");
    inodes_[it->second].data.append(data);
    return FileResult::Success();
}

FileResult MemoryFileSystem::Sync(FileHandle handle) {
    auto it = open_.find(handle);
    if (it == open_.end()) return FileResult::Failure("fsync: bad handle");
    Inode& inode = inodes_[it->second];
    inode.durableData = inode.data;
    return FileResult::Success();
}

FileResult MemoryFileSystem::Close(FileHandle handle) {
    return open_.erase(handle) ? FileResult::Success() : FileResult::Failure("close: bad handle");
}

FileResult MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    auto it = names_.find(from);
    if (it == names_.end()) return FileResult::Missing("rename " + from + ": no such file");
    const int inode = it->second;
    // Two names of one file: rename does nothing, as POSIX says.
    if (auto target = names_.find(to); target != names_.end() && target->second == inode) return FileResult::Success();
    names_.erase(it);
    // An inode that loses its name here stays in inodes_, since a durable name, a second link or
    // an open handle may still refer to it.
    names_[to] = inode;
    return FileResult::Success();
}

FileResult MemoryFileSystem::Link(const std::string& from, const std::string& to) {
    if (refuseLinks_) return FileResult::NotSupported("link " + from + ": hard links are not supported");
    auto it = names_.find(from);
    if (it == names_.end()) return FileResult::Missing("link " + from + ": no such file");
    if (names_.count(to) || directories_.count(to)) return FileResult::Failure("link " + to + ": file exists");
    // Both names now lead to one inode, so bytes written through either are seen through both.
    names_[to] = it->second;
    return FileResult::Success();
}

FileResult MemoryFileSystem::SyncDirectory(const std::string& directory) {
    // The folder's durable names are dropped before the present ones are copied in, which is how
    // removals and the old names of renamed files become durable as well.
    for (auto it = durableNames_.begin(); it != durableNames_.end();) {
        it = Parent(it->first) == directory ? durableNames_.erase(it) : std::next(it);
    }
    for (const auto& [path, inode] : names_) {
        if (Parent(path) == directory) durableNames_[path] = inode;
    }
    return FileResult::Success();
}

FileResult MemoryFileSystem::ReadFile(const std::string& path, std::string& contents, std::size_t maxBytes) {
    contents.clear();
    auto it = names_.find(path);
    if (it == names_.end()) return FileResult::Missing("open " + path + ": no such file");
    const std::string& data = inodes_[it->second].data;
    // A file of exactly maxBytes is still read.
    if (data.size() > maxBytes) return FileResult::Oversized(path + " holds more than " + std::to_string(maxBytes) + " bytes");
    contents = data;
    return FileResult::Success();
}

FileResult MemoryFileSystem::Remove(const std::string& path) {
    // Only the name goes. If the folder is not synced afterwards, PowerLoss brings the name back.
    return names_.erase(path) ? FileResult::Success() : FileResult::Missing("remove " + path + ": no such file");
}

FileResult MemoryFileSystem::Exists(const std::string& path) {
    return names_.count(path) || directories_.count(path) ? FileResult::Success()
                                                          : FileResult::Missing("stat " + path + ": no such file");
}

FileResult MemoryFileSystem::CreateDirectories(const std::string& directory) {
    // Climbs towards the root, so "/d/sub" adds "/d/sub" and then "/d". Directories have no
    // durable version and survive PowerLoss at once.
    for (std::string path = directory; !path.empty() && path != "."; path = Parent(path)) directories_.insert(path);
    return FileResult::Success();
}

void MemoryFileSystem::PowerLoss() {
    open_.clear();
    names_ = durableNames_;
    // Inodes without a durable name are left behind. A file whose name was synced but whose bytes
    // never were comes back empty.
    std::map<int, Inode> survivors;
    for (const auto& [path, inode] : names_) {
        Inode& kept = survivors[inode];
        kept.data = inodes_[inode].durableData;
        kept.durableData = kept.data;
    }
    inodes_ = std::move(survivors);
}

FileResult MemoryFileSystem::List(const std::string& directory, std::vector<std::string>& names) {
    names.clear();
    if (!directories_.count(directory)) return FileResult::Missing("open directory " + directory + ": no such directory");
    for (const auto& [path, inode] : names_) {
        // Dropping the folder's length plus one also removes the slash, leaving the bare name.
        if (Parent(path) == directory) names.push_back(path.substr(directory.size() + 1));
    }
    return FileResult::Success();
}

} // namespace engine
