/*
 * Applies an authored pose to its bone and converts poses to and from JSON. Read takes the keys in
 * any order and leaves the members of absent ones as they were, while Write puts out all three.
 */
#include "game/gameplay/avatar/BoneTransform.h"

#include "engine/content/FieldCodecs.h"
#include "engine/core/Transform.h"

void BoneTransform::Apply() const {
    if (engine::Transform* t = Bone.Get()) {
        t->SetLocalPosition(Position);
        t->SetLocalEulerAngles(Rotation);
    }
}

void engine::FieldCodec<BoneTransform>::Read(BoneTransform& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail("a bone pose is an object with Bone, Position and Rotation");
    const std::string field = ctx.field;
    for (const auto& [key, value] : v.items()) {
        // Built from the saved path each time; appending to ctx.field itself would pile up names,
        // as in "pose.Bone.Position". The caller's path is put back after the loop.
        ctx.field = field + "." + key;
        if (key == "Bone") FieldCodec<Ref<Transform>>::Read(out.Bone, value, ctx);
        else if (key == "Position") FieldCodec<glm::vec3>::Read(out.Position, value, ctx);
        else if (key == "Rotation") FieldCodec<glm::vec3>::Read(out.Rotation, value, ctx);
        else ctx.Fail("unknown key (a bone pose has Bone, Position, Rotation)");
    }
    ctx.field = field;
}

nlohmann::json engine::FieldCodec<BoneTransform>::Write(const BoneTransform& bone) {
    return {{"Bone", FieldCodec<Ref<Transform>>::Write(bone.Bone)},
            {"Position", FieldCodec<glm::vec3>::Write(bone.Position)},
            {"Rotation", FieldCodec<glm::vec3>::Write(bone.Rotation)}};
}
