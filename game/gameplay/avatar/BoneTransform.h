#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

// One authored bone pose: a local position and local Euler angles in degrees.
struct BoneTransform {
    engine::Ref<engine::Transform> Bone;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};

    void Apply() const;
};

// Authored as {"Bone": "id", "Position": [x, y, z], "Rotation": [x, y, z]}.
template <>
struct engine::FieldCodec<BoneTransform> {
    static std::string TypeName() { return "bone pose"; }
    static void Read(BoneTransform& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json Write(const BoneTransform& bone);
};
