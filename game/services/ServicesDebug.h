#pragma once

#include <glm/vec4.hpp>

#include <functional>
#include <string_view>

// The services' coloured status lines. They go to the on-screen debug log (DebugScreen, switched
// off in the shipped game) and to an observer when one is set, so tests can read every line
// whether or not the overlay is on.
class ServicesDebug {
public:
    using Observer = std::function<void(std::string_view text, glm::vec4 color)>;

    static void Line(std::string_view text, glm::vec4 color);
    // Null removes it.
    static void SetObserver(Observer observer);

    // The native-ad lines are given on a 0-255 scale, always opaque.
    static constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
};
