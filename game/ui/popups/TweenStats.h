#pragma once

#include "engine/content/FieldCodecs.h"

#include <glm/vec3.hpp>

// The two end points of a popup panel's motion: local scale for Scale, local position for
// Position. Both are authored.
struct TweenStats {
    glm::vec3 From{0.0f};  // hidden
    glm::vec3 To{0.0f};    // shown
};

// Authored as {"From": [x, y, z], "To": [x, y, z]}, both required.
template <>
struct engine::FieldCodec<TweenStats> {
    static std::string TypeName() { return "tween stats"; }
    static void Read(TweenStats& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_object()) ctx.Fail("expected {\"From\": [x, y, z], \"To\": [x, y, z]}");
        for (const auto& [key, value] : v.items())
            if (key != "From" && key != "To") ctx.Fail("unknown key \"" + key + "\" (expected From and To)");
        if (!v.contains("From") || !v.contains("To")) ctx.Fail("needs both From and To");
        FieldCodec<glm::vec3>::Read(out.From, v["From"], ctx);
        FieldCodec<glm::vec3>::Read(out.To, v["To"], ctx);
    }
    static nlohmann::json Write(const TweenStats& s) {
        return {{"From", FieldCodec<glm::vec3>::Write(s.From)}, {"To", FieldCodec<glm::vec3>::Write(s.To)}};
    }
};
