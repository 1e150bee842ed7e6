#pragma once

#include "engine/content/TypeRegistry.h"

#include <glm/glm.hpp>

namespace engine {

class LoadContext;

// Space kept clear inside an element's edges: a layout group's padding, an immediate-mode
// area's inner margin.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    glm::vec2 total() const { return {left + right, top + bottom}; }
    bool operator==(const RectOffset&) const = default;
};

// Content writes a padding as {"left": 10, "top": 20}; a side left out is 0.
template <>
struct FieldCodec<RectOffset> {
    static std::string TypeName() { return "padding"; }
    static void Read(RectOffset& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json Write(const RectOffset& v);
};

} // namespace engine
