#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string_view>

namespace Quillon {

// Makes an object from the template resource at a path. The copy is named after the last
// non-empty piece of the path; none is made (and nothing logged) when no resource has it.
class PrefapUtils {
public:
    static engine::GameObject* LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent);
    // Also sets the local scale to (scale, scale, scale) and the world position.
    static engine::GameObject* LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent, float scale,
                                          glm::vec3 position);
    template <class T>
    static T* LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent) {
        engine::GameObject* copy = LoadPrefab(path, setActive, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
};

} // namespace Quillon
