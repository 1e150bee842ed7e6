/*
 * Builds a string key from everything that shapes a label, has the rasterizer draw it on a miss,
 * and hands back the stored texture. Get stamps the entry with the current frame; EndFrame
 * advances that counter and drops stale entries, so a returned reference may dangle after it.
 */
#include "engine/frontend/TextCache.h"

#include <cmath>

namespace engine {

const Texture& TextCache::Get(std::string_view text, int fontSize, float wrapWidth, glm::vec4 colour, LineAlign align) {
    const glm::u8vec3 rgb(glm::round(glm::clamp(glm::vec3(colour), 0.0f, 1.0f) * 255.0f));
    const int wrap = wrapWidth > 0.0f ? static_cast<int>(std::floor(wrapWidth)) : 0;
    std::string key;
    key.reserve(text.size() + 32);
    key.append(std::to_string(fontSize)).append("|").append(std::to_string(wrap)).append("|");
    key.append(std::to_string(rgb.r)).append(",").append(std::to_string(rgb.g)).append(",").append(std::to_string(rgb.b));
    // The text goes last, so a "|" inside it cannot be mistaken for a separator.
    key.append("|").append(std::to_string(static_cast<int>(align))).append("|").append(text);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        const glm::vec4 opaque(glm::vec3(rgb) / 255.0f, 1.0f);
        it = entries_.emplace(std::move(key), Entry{Texture(rasterizer_.Render(text, fontSize, static_cast<float>(wrap), opaque, align)), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextCache::EndFrame() {
    ++frame_;
    // A label last used in frame 10 survives frame 130 and goes at 131.
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

} // namespace engine
