#include "engine/prefs/PosixFileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

FileResult FromErrno(const char* operation, const std::string& path) {
    const int error = errno;
    std::string message = std::string(operation) + " " + path + ": " + std::strerror(error);
    return error == ENOENT ? FileResult::Missing(std::move(message)) : FileResult::Failure(std::move(message));
}

std::string HandleName(FileHandle handle) { return "file descriptor " + std::to_string(handle); }

} // namespace

FileResult PosixFileSystem::OpenForWrite(const std::string& path, FileHandle& handle) {
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return handle < 0 ? FromErrno("open", path) : FileResult::Success();
}

FileResult PosixFileSystem::Write(FileHandle handle, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(handle, data.data(), data.size());
        if (written < 0) {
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

FileResult PosixFileSystem::SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FromErrno("open directory", directory);
    FileResult result = ::fsync(fd) != 0 ? FromErrno("fsync directory", directory) : FileResult::Success();
    ::close(fd);
    return result;
}

FileResult PosixFileSystem::ReadFile(const std::string& path, std::string& contents) {
    contents.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FromErrno("open", path);
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            FileResult result = FromErrno("read", path);
            ::close(fd);
            return result;
        }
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
    return ::lstat(path.c_str(), &info) != 0 ? FromErrno("stat", path) : FileResult::Success();
}

FileResult PosixFileSystem::CreateDirectories(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return FileResult::Failure("create directory " + directory + ": " + error.message());
    return FileResult::Success();
}

} // namespace engine
