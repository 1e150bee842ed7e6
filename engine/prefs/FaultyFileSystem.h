#pragma once

#include "engine/prefs/FileSystem.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Wraps another file system and misbehaves on cue, counting every call from 1:
// FailCall(k) makes the k-th call fail (a failing write first writes half its
// data, as a full disk does); CrashAfter(k) lets k calls through and then does
// nothing more, every later call failing, so the disk stays as the crash left it;
// BeforeCall(k, action) runs action just before the k-th call (another writer
// stepping in, say).
class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(std::shared_ptr<FileSystem> inner) : inner_(std::move(inner)) {}

    void FailCall(int k) { failCall_ = k; }
    void CrashAfter(int k) { crashAfter_ = k; }
    void BeforeCall(int k, std::function<void()> action) {
        beforeCall_ = k;
        beforeAction_ = std::move(action);
    }
    // Forgets the cues and the count.
    void Reset();
    int Calls() const { return calls_; }
    bool Crashed() const { return crashAfter_ >= 0 && calls_ > crashAfter_; }
    // One line per call, e.g. "rename /d/prefs.dat.tmp -> /d/prefs.dat".
    const std::vector<std::string>& Journal() const { return journal_; }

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

private:
    enum class Fate { Run, Fail, Dead };
    // Counts the call and says what becomes of it.
    Fate Next(std::string description);
    static FileResult Refused(Fate fate, const std::string& description);
    // Runs an operation that simply fails, with no effect, when it is refused.
    template <class Operation>
    FileResult Guarded(const std::string& description, Operation operation) {
        const Fate fate = Next(description);
        return fate == Fate::Run ? operation() : Refused(fate, description);
    }

    std::shared_ptr<FileSystem> inner_;
    int calls_ = 0;
    int failCall_ = -1;
    int crashAfter_ = -1;
    int beforeCall_ = -1;
    std::function<void()> beforeAction_;
    std::vector<std::string> journal_;
};

} // namespace engine
