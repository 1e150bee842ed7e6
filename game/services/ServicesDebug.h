#pragma once

#include <glm/vec4.hpp>

#include <functional>
#include <string_view>

// The services' coloured status lines for the on-screen debug log. They go to the installed
// sink; with none installed they go nowhere, as the overlay is off in the shipped game.
class ServicesDebug {
public:
    using Sink = std::function<void(std::string_view text, glm::vec4 color)>;

    static void Line(std::string_view text, glm::vec4 color);
    // Null puts the default back.
    static void SetSink(Sink sink);

    static constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 cyan{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};

    // The native-ad lines are given on a 0-255 scale, always opaque.
    static constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
};
