#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text drawn in one colour and style.
struct TextRun {
    std::string text;
    glm::vec4 colour{1.0f};
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun&) const = default;
};

// Splits a label into runs by its markup: <color=#rrggbb>, <color=#rrggbbaa> or a colour name
// (<color=red>) until </color>, <b>...</b>, <i>...</i>; tags nest. <size=N>...</size> takes
// no room and leaves the size alone. Anything that is not a well-formed tag, and a closing
// tag with nothing open, is drawn as written, so a stray "<" in a message stays visible.
std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColour);

// A colour from "#rgb", "#rrggbb", "#rrggbbaa" or one of the usual names.
std::optional<glm::vec4> ParseColour(std::string_view text);

} // namespace engine
