/*
 * Reads and writes a padding as a JSON object keyed by side.
 */
#include "engine/ui/RectOffset.h"

#include "engine/content/FieldCodecs.h"

namespace engine {

void FieldCodec<RectOffset>::Read(RectOffset& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected an object with \"left\", \"right\", \"top\" and \"bottom\"");
    // Sides are gathered in a local value and copied out at the end, so `out` never holds a
    // half-read padding.
    RectOffset read;
    for (const auto& [key, value] : v.items()) {
        float* side = key == "left"     ? &read.left
                      : key == "right"  ? &read.right
                      : key == "top"    ? &read.top
                      : key == "bottom" ? &read.bottom
                                        : nullptr;
        // Fail must not return here, because `side` is written through below.
        if (!side) ctx.Fail("unknown padding side \"" + key + "\" (left, right, top, bottom)");
        if (!value.is_number()) ctx.Fail("padding \"" + key + "\" is not a number");
        *side = detail::ReadFinite<float>(value, ctx);
    }
    out = read;
}

nlohmann::json FieldCodec<RectOffset>::Write(const RectOffset& v) {
    // All four sides are written, zeros included.
    return {{"left", v.left}, {"right", v.right}, {"top", v.top}, {"bottom", v.bottom}};
}

} // namespace engine
