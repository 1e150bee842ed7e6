#include "game/services/ServicesDebug.h"

#include <utility>

namespace {
ServicesDebug::Sink& CurrentSink() {
    static ServicesDebug::Sink sink;
    return sink;
}
} // namespace

void ServicesDebug::Line(std::string_view text, glm::vec4 color) {
    if (const Sink& sink = CurrentSink()) sink(text, color);
}

void ServicesDebug::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
