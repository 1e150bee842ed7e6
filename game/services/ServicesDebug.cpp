/*
 * Sends each status line to the debug screen and then to one replaceable observer, kept in a
 * single static slot.
 */
#include "game/services/ServicesDebug.h"

#include "game/foundation/DebugScreen.h"

#include <utility>

namespace {
// A function-local static is built at first use, so the slot is ready even if a line is written
// during static initialization.
ServicesDebug::Observer& CurrentObserver() {
    static ServicesDebug::Observer observer;
    return observer;
}
} // namespace

void ServicesDebug::Line(std::string_view text, glm::vec4 color) {
    DebugScreen::Log(text, color);
    // An empty std::function throws when called, hence the test. The text is a view, so an
    // observer that keeps it must copy it.
    if (const Observer& observer = CurrentObserver()) observer(text, color);
}

void ServicesDebug::SetObserver(Observer observer) { CurrentObserver() = std::move(observer); }
