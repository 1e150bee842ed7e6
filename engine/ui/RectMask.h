#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the element's descendants to its rectangle: outside it they are neither drawn nor
// hit. Scroll views put one on their viewport.
class RectMask final : public Component {
public:
    void OnCreate() override;
};

} // namespace engine
