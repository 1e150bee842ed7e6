/*
 * Checks the screen against a fixed list of sizes and, on a match, overwrites the element's scale
 * and position, each under its own flag.
 */
#include "game/ui/hud/UI_TabletResolution.h"

#include "engine/core/Transform.h"
#include "engine/platform/Device.h"

#include <array>
#include <utility>

// Width and height must both match exactly: 1920 x 1200 passes, 1920 x 1080 does not.
bool UI_TabletResolution::IsTablet() {
    static constexpr std::array<std::pair<int, int>, 5> kTablets{{{2560, 1600}, {2000, 1200}, {1280, 800}, {1920, 1200}, {2800, 1752}}};
    const engine::Device& device = engine::Device::Current();
    for (auto [w, h] : kTablets)
        if (device.ScreenWidth() == w && device.ScreenHeight() == h) return true;
    return false;
}

void UI_TabletResolution::OnStart() {
    if (!IsTablet()) return;
    if (IsActiveScale) trans->SetLocalScale(Scale);
    if (IsActivePosition) trans->SetLocalPosition(Position);
}
