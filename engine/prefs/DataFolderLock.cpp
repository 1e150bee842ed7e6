/*
 * Takes an exclusive flock on a directory and holds it through an open descriptor. The constructor
 * does not throw over a lock it cannot get, so callers must check state() before using the folder.
 */
#include "engine/prefs/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& directory) {
    const std::string folder = directory.empty() ? "." : directory;
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    // O_CLOEXEC keeps programs started by exec from inheriting the descriptor and with it the
    // lock. Whether this open works decides the outcome; a creation error only supplies the
    // message.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = "cannot open the data folder " + folder + ": " +
                 (created ? created.message() : std::string(std::strerror(errno)));
        return;
    }
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    // Saved at once, because later calls, close among them, may change errno.
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::InUse : State::Failed;
    error_ = error == EWOULDBLOCK ? "another game is using the data folder " + folder
                                  : "cannot lock the data folder " + folder + ": " + std::strerror(error);
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing the last descriptor lets go of the lock
}

} // namespace engine
