#pragma once

#include <string>

namespace engine {

class GameObject;
class World;

// A text picture of an interface tree for golden tests: one line per object, indented by
// depth, with "(hidden)" when it is not active in the hierarchy, its screen rectangle
// (x, y, width, height) and what its interface components show:
//   Play rect=(390, 860, 300, 120) | image "btn_green" | button interactable
// Numbers are rounded to two decimals.
std::string DumpUiTree(const GameObject& root);
// Every root canvas of the world, in scene order.
std::string DumpUi(World& world);

} // namespace engine
