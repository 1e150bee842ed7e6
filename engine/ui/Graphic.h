#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// Base of what an interface element shows: a colour (with alpha) over its rectangle.
// A raycast target catches pointers over its rectangle, so a transparent overlay still
// blocks what lies behind it.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    RectTransform* rectTransform() const;

    void OnCreate() override;
};

} // namespace engine
