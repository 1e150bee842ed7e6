#pragma once

#include "engine/core/World.h"

#include <vector>

namespace Zorvath::Framework {

class SightDetectSystem;

// Refreshes every live sight detector of a world before each fixed step's hooks, in the order
// the detectors were created.
class SightService final : public engine::WorldService {
public:
    explicit SightService(engine::World& world);
    ~SightService() override;

    void Add(SightDetectSystem& detector);
    void Remove(SightDetectSystem& detector);

private:
    engine::World& world_;
    int hook_ = 0;
    std::vector<SightDetectSystem*> detectors_;
};

} // namespace Zorvath::Framework
