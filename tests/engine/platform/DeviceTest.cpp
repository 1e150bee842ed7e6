/*
 * Checks that a device reports the screen size and network state it was given, counts vibrations,
 * and can be installed and replaced process-wide.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

namespace {

TEST(Device, ReportsWhatItIsToldAndCountsVibrations) {
    auto device = std::make_shared<engine::Device>();
    engine::Device::Install(device);
    engine::Device& current = engine::Device::Current();
    current.SetScreenSize(1920, 1080);
    EXPECT_EQ(current.ScreenWidth(), 1920);
    EXPECT_EQ(current.ScreenHeight(), 1080);
    // Sizes below 1 are raised to 1, so neither dimension can be zero or negative.
    current.SetScreenSize(0, -3);
    EXPECT_EQ(current.ScreenWidth(), 1);
    EXPECT_EQ(current.ScreenHeight(), 1);

    EXPECT_TRUE(current.IsOnline());
    current.SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(current.IsOnline());

    current.Vibrate();
    current.Vibrate();
    EXPECT_EQ(device->VibrationCount(), 2);
    // A different device is current from here on, so its count starts at 0.
    engine::Device::Install(nullptr);
    EXPECT_EQ(engine::Device::Current().VibrationCount(), 0);
}

} // namespace
