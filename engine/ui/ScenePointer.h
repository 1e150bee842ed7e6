#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace engine {

class GameObject;
class World;

// Pointers on the 3D scene, for what the interface lets through. The ray goes from the
// world's drawing camera through a screen position (the interface's screen size as the
// view), up to the camera's far clip, and meets colliders (triggers too) on the layers the
// camera draws. The pointer events go to the hit collider's object and bubble up its parents
// as they do on the interface.

// The object of the first collider the ray meets, or none (no camera, nothing hit).
GameObject* RaycastScene(World& world, glm::vec2 screenPosition);
// Where an object shows on the screen: its collider's centre (its position without one)
// through the drawing camera; none without a camera or behind it.
std::optional<glm::vec2> SceneScreenPoint(const GameObject& object);

} // namespace engine
