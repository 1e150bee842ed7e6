#pragma once

#include "engine/ui/Rect.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;
class World;

// One laid-out interface element of a walk over every canvas.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Rect local;               // its rectangle in its own local space
    std::optional<Rect> clip; // on the screen, from the masks above it
};

// Every active element under an enabled canvas, laid out (layout groups first), in draw order (back to front):
// canvas layers by sorting order, ties in scene order; each layer depth first.
std::vector<UiNode> CollectUiNodes(World& world);

// The node's rectangle on the screen: bottom left, top left, top right, bottom right.
std::array<glm::vec2, 4> ScreenCorners(const UiNode& node);
Rect CornerBounds(const std::array<glm::vec2, 4>& corners);
// Whether a screen position lies on the node, inside its clip.
bool HitsNode(const UiNode& node, glm::vec2 position);

} // namespace engine
