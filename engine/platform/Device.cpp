#include "engine/platform/Device.h"

#include <algorithm>

namespace engine {

namespace {
std::shared_ptr<Device>& Installed() {
    static std::shared_ptr<Device> device = std::make_shared<Device>();
    return device;
}
} // namespace

void Device::SetScreenSize(int width, int height) {
    // A minimised window reports zero; keep sizes usable as divisors.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void Device::Install(std::shared_ptr<Device> device) {
    Installed() = device ? std::move(device) : std::make_shared<Device>();
}

Device& Device::Current() { return *Installed(); }

} // namespace engine
