/*
 * Collects work under a lock from the posting threads and runs it in batches without the lock, so
 * work may itself call Post.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    for (auto& work : running_) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread report failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread report failed: unknown exception");
        }
    }
    // Emptied here so that the next swap gives Post an empty list, with its storage kept for
    // reuse.
    running_.clear();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

} // namespace engine
