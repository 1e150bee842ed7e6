/*
 * Carries out the FileSystem operations with POSIX calls, and with std::filesystem for creating
 * folders. Each failure is turned into a FileResult whose kind tells callers whether a path was
 * absent, a file too large, a link unsupported or something else went wrong. Calls keep no state
 * between them, so a handle from OpenForWrite belongs to the caller until it is passed to Close.
 */
#include "engine/prefs/PosixFileSystem.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// errno is copied before anything else, because building the message may change it. ENOENT alone
// becomes NotFound, which callers treat as an absent file rather than an error.
FileResult FromErrno(const char* operation, const std::string& path) {
    const int error = errno;
    std::string message = std::string(operation) + " " + path + ": " + std::strerror(error);
    return error == ENOENT ? FileResult::Missing(std::move(message)) : FileResult::Failure(std::move(message));
}

std::string HandleName(FileHandle handle) { return "file descriptor " + std::to_string(handle); }

} // namespace

FileResult PosixFileSystem::OpenForWrite(const std::string& path, FileHandle& handle) {
    // O_TRUNC empties an existing file at once, so a file worth keeping must not be opened this
    // way. O_CLOEXEC keeps the descriptor from leaking into programs the process starts.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return handle < 0 ? FromErrno("open", path) : FileResult::Success();
}

FileResult PosixFileSystem::Write(FileHandle handle, std::string_view data) {
    // write may take only part of the data: if 10 of 16 bytes go through, the next pass offers the
    // remaining 6. Empty data succeeds without a call.
    while (!data.empty()) {
        const ssize_t written = ::write(handle, data.data(), data.size());
        if (written < 0) {
            // A signal that interrupts the call before it wrote anything is no failure, so the
            // same bytes are tried again.
            if (errno == EINTR) continue;
            return FromErrno("write", HandleName(handle));
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return FileResult::Success();
}

FileResult PosixFileSystem::Sync(FileHandle handle) {
    return ::fsync(handle) != 0 ? FromErrno("fsync", HandleName(handle)) : FileResult::Success();
}

FileResult PosixFileSystem::Close(FileHandle handle) {
    return ::close(handle) != 0 ? FromErrno("close", HandleName(handle)) : FileResult::Success();
}

FileResult PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) != 0 ? FromErrno("rename", from + " to " + to) : FileResult::Success();
}

FileResult PosixFileSystem::Link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return FileResult::Success();
    // File systems without hard links, and kernels that refuse to link another user's file.
    if (errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK || errno == ENOSYS) {
        // Unsupported tells the caller to get by without links, as the backup does by copying;
        // other errors, such as a target name that already exists, stay failures.
        return FileResult::NotSupported("link " + from + " to " + to + ": " + std::strerror(errno));
    }
    return FromErrno("link", from + " to " + to);
}

FileResult PosixFileSystem::SyncDirectory(const std::string& directory) {
    // A directory can only be opened for reading, yet fsync on that descriptor is what makes its
    // renames last. O_DIRECTORY refuses a path that is something else.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FromErrno("open directory", directory);
    // The result is built before the close, which could overwrite errno.
    FileResult result = ::fsync(fd) != 0 ? FromErrno("fsync directory", directory) : FileResult::Success();
    ::close(fd);
    return result;
}

FileResult PosixFileSystem::ReadFile(const std::string& path, std::string& contents, std::size_t maxBytes) {
    contents.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file where the folder should be holds no saved file to read.
        if (errno == ENOTDIR) return FileResult::Missing("open " + path + ": " + std::strerror(ENOTDIR));
        return FromErrno("open", path);
    }
    // The FileResult argument is built before this body runs, so errno is read before close can
    // change it. Clearing contents keeps a partial read from reaching the caller.
    const auto fail = [&](FileResult result) {
        ::close(fd);
        contents.clear();
        return result;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(FromErrno("fstat", path));
    const auto tooLarge = [&] {
        return FileResult::Oversized(path + " holds more than " + std::to_string(maxBytes) + " bytes");
    };
    // Refuses by the reported size before reading a byte. The sign is tested first so that the
    // cast to an unsigned type cannot turn a negative size into a huge one.
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) return fail(tooLarge());
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(FromErrno("read", path));
        }
        // A file that grows while it is read is held to the same bound.
        if (contents.size() + static_cast<std::size_t>(got) > maxBytes) return fail(tooLarge());
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return FileResult::Success();
}

FileResult PosixFileSystem::Remove(const std::string& path) {
    return ::unlink(path.c_str()) != 0 ? FromErrno("remove", path) : FileResult::Success();
}

FileResult PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    // lstat looks at the name itself, so a symbolic link counts as existing even when its target
    // is gone.
    return ::lstat(path.c_str(), &info) != 0 ? FromErrno("stat", path) : FileResult::Success();
}

FileResult PosixFileSystem::CreateDirectories(const std::string& directory) {
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(directory, error);
    if (error) return FileResult::Failure("create directory " + directory + ": " + error.message());
    return FileResult::Success();
}

FileResult PosixFileSystem::List(const std::string& directory, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return FromErrno("open directory", directory);
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it is zeroed before every call.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    // errno must be read before closedir, which may set it. On an error, names keeps the entries
    // read so far.
    FileResult result = errno != 0 ? FromErrno("read directory", directory) : FileResult::Success();
    ::closedir(dir);
    return result;
}

} // namespace engine
