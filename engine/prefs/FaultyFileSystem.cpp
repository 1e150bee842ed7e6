/*
 * Wraps an inner file system and makes chosen calls fail, or every call after a certain point, as
 * if the process had died there. Next() numbers and journals a call and decides its fate. Write
 * and Close consult it directly, because their injected failures still have an effect on the inner
 * file system.
 */
#include "engine/prefs/FaultyFileSystem.h"

namespace engine {

void FaultyFileSystem::Reset() {
    calls_ = 0;
    // Calls are numbered from 1, so -1 matches none and turns each trigger off.
    failCall_ = -1;
    crashAfter_ = -1;
    beforeCall_ = -1;
    beforeAction_ = nullptr;
    journal_.clear();
}

FaultyFileSystem::Fate FaultyFileSystem::Next(std::string description) {
    ++calls_;
    journal_.push_back(std::move(description));
    if (calls_ == beforeCall_ && beforeAction_) {
        // Taken out first: the action may itself call through this file system.
        auto action = std::move(beforeAction_);
        beforeAction_ = nullptr;
        // Calls made by the action are journaled, and are held against the same limits while it
        // runs, but their numbers are then given back. If the action before call 3 makes two
        // calls, the count goes to 5 and returns to 3, so this call is still the third when its
        // own fate is decided.
        const int saved = calls_;
        action();
        calls_ = saved;
    }
    // With crashAfter_ at 2, calls 1 and 2 may run and everything from 3 on is dead; 0 kills even
    // the first. The test comes first, so a crash outranks an injected failure.
    if (crashAfter_ >= 0 && calls_ > crashAfter_) return Fate::Dead;
    return calls_ == failCall_ ? Fate::Fail : Fate::Run;
}

FileResult FaultyFileSystem::Refused(Fate fate, const std::string& description) {
    return FileResult::Failure(description + (fate == Fate::Dead ? ": crashed" : ": injected failure"));
}

FileResult FaultyFileSystem::OpenForWrite(const std::string& path, FileHandle& handle) {
    return Guarded("open " + path, [&] { return inner_->OpenForWrite(path, handle); });
}

FileResult FaultyFileSystem::Write(FileHandle handle, std::string_view data) {
    const std::string what = "write " + std::to_string(data.size()) + " bytes";
    const Fate fate = Next(what);
    if (fate == Fate::Run) return inner_->Write(handle, data);
    // A failed write leaves a torn file: of 10 bytes, the first 5 are passed on before the failure
    // is reported. A dead write passes on nothing.
    if (fate == Fate::Fail) (void)inner_->Write(handle, data.substr(0, data.size() / 2));
    return Refused(fate, what);
}

FileResult FaultyFileSystem::Sync(FileHandle handle) {
    return Guarded("fsync", [&] { return inner_->Sync(handle); });
}

FileResult FaultyFileSystem::Close(FileHandle handle) {
    const Fate fate = Next("close");
    if (fate == Fate::Run) return inner_->Close(handle);
    // A failed close still releases the descriptor, as POSIX close does.
    if (fate == Fate::Fail) (void)inner_->Close(handle);
    return Refused(fate, "close");
}

FileResult FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    return Guarded("rename " + from + " -> " + to, [&] { return inner_->Rename(from, to); });
}

FileResult FaultyFileSystem::Link(const std::string& from, const std::string& to) {
    return Guarded("link " + from + " -> " + to, [&] { return inner_->Link(from, to); });
}

FileResult FaultyFileSystem::SyncDirectory(const std::string& directory) {
    return Guarded("fsync directory " + directory, [&] { return inner_->SyncDirectory(directory); });
}

FileResult FaultyFileSystem::ReadFile(const std::string& path, std::string& contents, std::size_t maxBytes) {
    return Guarded("read " + path, [&] { return inner_->ReadFile(path, contents, maxBytes); });
}

FileResult FaultyFileSystem::Remove(const std::string& path) {
    return Guarded("remove " + path, [&] { return inner_->Remove(path); });
}

FileResult FaultyFileSystem::Exists(const std::string& path) {
    return Guarded("exists " + path, [&] { return inner_->Exists(path); });
}

FileResult FaultyFileSystem::CreateDirectories(const std::string& directory) {
    return Guarded("create directories " + directory, [&] { return inner_->CreateDirectories(directory); });
}

FileResult FaultyFileSystem::List(const std::string& directory, std::vector<std::string>& names) {
    return Guarded("list " + directory, [&] { return inner_->List(directory, names); });
}

} // namespace engine
