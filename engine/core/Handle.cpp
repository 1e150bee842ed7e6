/*
 * Hands out the slots that handles point into: Handled's constructor allocates one and Invalidate
 * releases it for reuse.
 */
#include "engine/core/Handle.h"

namespace engine {

HandleTable& HandleTable::Get() {
    static HandleTable table;
    return table;
}

std::uint32_t HandleTable::Allocate(Handled* target) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].target = target;
    return index;
}

void HandleTable::Release(std::uint32_t index) {
    Slot& s = slots_[index];
    s.target = nullptr;
    // Changed before the index is free again, so a handle holding generation 1 misses the slot's
    // next occupant at 2.
    ++s.generation;
    if (s.generation == 0) s.generation = 1; // 0 never matches a live slot's handle
    free_.push_back(index);
}

} // namespace engine
