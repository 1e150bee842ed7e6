/*
 * Hands a log line to standard error and to the registered sinks, under one mutex that also guards
 * the sink list and the console flag. Log::Write uses a per-thread depth to tell a fresh line from
 * one that a sink writes during delivery, which it queues or drops instead of locking again.
 * LogCapture builds on this: it registers a sink that appends to a state block with its own lock,
 * and its queries search a copy of those lines.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
    bool console = true;
};

Sinks& GetSinks() {
    static Sinks sinks;
    return sinks;
}

// Lines a sink writes while this thread hands a line out. The lock is held then, so they
// wait here and go out right after that line.
struct Reentry {
    int depth = 0;            // 1 while a line goes out, 2 while a queued one does
    std::vector<std::pair<LogLevel, std::string>> queued;
};
thread_local Reentry tReentry;

void Deliver(Sinks& s, LogLevel level, std::string_view text) {
    // The text is printed by length, since a string_view need not end in a null; the level names
    // are literals, which do.
    if (s.console) std::fprintf(stderr, "[%s] %.*s\n", ToString(level).data(), static_cast<int>(text.size()), text.data());
    for (auto& [token, sink] : s.sinks) sink(level, text);
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    Reentry& r = tReentry;
    // Tested before the lock is taken: at this depth the thread already holds the mutex, and
    // locking a std::mutex twice on one thread is undefined.
    if (r.depth == 1) {
        r.queued.emplace_back(level, std::string(text));
        return;
    }
    if (r.depth > 1) return;  // written about a line a sink wrote: dropped, or a sink that logs every line would never end
    Sinks& s = GetSinks();
    std::lock_guard lock(s.mutex);
    // Declared after the lock, so it is destroyed first and the thread's state is reset before the
    // mutex is released.
    struct Reset {
        Reentry& r;
        ~Reset() {  // also when a sink throws
            r.queued.clear();
            r.depth = 0;
        }
    } reset{r};
    r.depth = 1;
    Deliver(s, level, text);
    // Must be set before the loop: Write then drops nested lines instead of appending to the
    // vector being walked.
    r.depth = 2;
    for (auto& [queuedLevel, queuedText] : r.queued) Deliver(s, queuedLevel, queuedText);
}

int Log::AddSink(Sink sink) {
    Sinks& s = GetSinks();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    Sinks& s = GetSinks();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetConsoleEnabled(bool enabled) {
    Sinks& s = GetSinks();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

struct LogCapture::State {
    std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    // The sink shares ownership of the state and does not refer to this object.
    token_ = Log::AddSink([state = state_](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& line : Lines())
        if (line.level == level) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& line : Lines())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& line : Lines())
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t count = 0;
    for (auto& line : Lines()) count += line.level == level ? 1 : 0;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

} // namespace engine
