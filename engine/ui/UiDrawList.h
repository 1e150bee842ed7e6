#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;

enum class UiDrawKind {
    Quad,  // a plain coloured quad (an image without a sprite, an immediate-mode box)
    Image, // a sprite stretched over the quad
    Fill,  // a filled image: the sprite (or colour) over `fillAmount` of the quad
    Text,  // a label laid out inside the quad
    CameraView, // what a camera sees, fitted to the quad and tinted by the colour
};

// One thing to draw. Positions are screen pixels, origin bottom left, y up.
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Quad;
    std::string name;                  // the object that made it; empty for immediate-mode items
    std::array<glm::vec2, 4> corners{}; // bottom left, top left, top right, bottom right
    Rect bounds;                       // the corners' enclosing rectangle
    std::optional<Rect> clip;          // draw only inside this rectangle
    glm::vec4 color{1.0f};             // straight (not premultiplied) alpha

    std::string sprite; // Image, Fill (empty: the colour alone)

    FillMethod fillMethod = FillMethod::Radial360; // Fill
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;

    std::string text; // Text, colour tags verbatim
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wordWrap = true;

    Ref<Camera> camera; // CameraView
};

// What the frontend draws for one frame, back to front.
struct UiDrawList {
    glm::vec2 screenSize{0.0f};
    std::vector<UiDrawItem> items;
};

} // namespace engine
