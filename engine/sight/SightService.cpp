/*
 * Keeps the detectors in a list sorted by wakeSequence and refreshes them in that order from a
 * phase hook, which the destructor takes back because it captures this service.
 */
#include "engine/sight/SightService.h"

#include "engine/sight/SightDetectSystem.h"

#include <algorithm>

namespace Zorvath::Framework {

SightService::SightService(engine::World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(engine::FramePhase::BeforeFixedStep, [this] {
        for (std::size_t i = 0; i < detectors_.size(); ++i) detectors_[i]->Refresh();
    });
}

SightService::~SightService() { world_.RemovePhaseHook(hook_); }

void SightService::Add(SightDetectSystem& detector) {
    auto it = std::lower_bound(detectors_.begin(), detectors_.end(), &detector,
                               [](const SightDetectSystem* a, const SightDetectSystem* b) {
                                   return a->wakeSequence() < b->wakeSequence();
                               });
    // An equal sequence lands on the detector's own slot, so a second Add changes nothing.
    if (it == detectors_.end() || *it != &detector) detectors_.insert(it, &detector);
}

void SightService::Remove(SightDetectSystem& detector) { std::erase(detectors_, &detector); }

} // namespace Zorvath::Framework
