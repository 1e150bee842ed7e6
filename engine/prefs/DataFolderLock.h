#pragma once

#include <string>

namespace engine {

// One game per data folder: an advisory lock (flock) on the folder itself, taken when
// this is made (creating the folder if it is missing) and held while it lives. The
// kernel lets go when the process ends, however it ends, so a killed game never
// leaves the folder locked. Two locks on one folder exclude each other even within
// one process.
class DataFolderLock {
public:
    enum class State {
        Held,   // this process has the folder
        InUse,  // another holds it
        Failed, // no lock could be taken (the path is a file, say); see Error()
    };

    explicit DataFolderLock(const std::string& directory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

} // namespace engine
