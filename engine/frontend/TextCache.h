#pragma once

#include "engine/frontend/TextRasterizer.h"
#include "engine/frontend/Texture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Labels drawn once and kept on the GPU while they are used. A label unused for
// kKeepFrames frames is let go, so changing texts (timers, counters) cannot pile up.
class TextCache {
public:
    explicit TextCache(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

    // The label's texture (its size is the label's size in pixels). The colour's alpha is
    // left out: draw with it as a tint, so fading a label does not redraw it.
    const Texture& Get(std::string_view text, int fontSize, float wrapWidth, glm::vec4 colour, LineAlign align);
    // Lets go of what has not been used lately.
    void EndFrame();

    std::size_t size() const { return entries_.size(); }
    static constexpr std::int64_t kKeepFrames = 120;

private:
    struct Entry {
        Texture texture;
        std::int64_t lastUsed = 0;
    };
    TextRasterizer& rasterizer_;
    std::unordered_map<std::string, Entry> entries_;
    std::int64_t frame_ = 0;
};

} // namespace engine
