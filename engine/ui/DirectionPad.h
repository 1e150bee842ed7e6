#pragma once

#include "engine/ui/OnScreenControl.h"

namespace engine {

// A touch direction pad over its element. The finger's place relative to the pad's centre
// picks one of eight directions, 45° wide each: right (1, 0), up-right (√½, √½), up (0, 1),
// and so on round; within `deadZone` of the half size around the centre it gives (0, 0).
// A finger that slides off the pad keeps steering from its centre until released.
class DirectionPad final : public OnScreenControl {
public:
    float deadZone = 0.25f;

protected:
    glm::vec2 Track(glm::vec2 screen, bool pressed) override;
};

} // namespace engine
