#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdk/SimulatedSdks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

using Lines = std::vector<std::string>;
using engine::Ticks;
using engine::TicksFromSeconds;

inline constexpr Ticks kStep = engine::kTicksPerSecond / 60;

// A world and the simulated SDKs of a run, stepped the way the app steps them. Handlers write
// what they hear to `heard`, and note when they ran off the main thread or inside a call.
class SdkTest : public ::testing::Test {
protected:
    SdkTest() {
        engine::Log::SetConsoleEnabled(false);
        sdks.InstallInto(world);
    }

    // One frame: the SDK clock first, then the world.
    void Frame() {
        sdks.Advance(kStep);
        world.Step(kStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

    // Runs an SDK call; a report heard while it runs fails the test.
    template <class F>
    decltype(auto) Ask(F&& call) {
        struct Inside {
            bool& flag;
            explicit Inside(bool& f) : flag(f) { flag = true; }
            ~Inside() { flag = false; }
        } inside{insideCall};
        return call();
    }

    // A handler that writes `name` to `heard`.
    template <class... Args>
    auto Note(std::string name) {
        return [this, name](Args...) { Hear(name); };
    }
    void Hear(const std::string& name) {
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
        if (insideCall) reportedInsideCall = true;
        heard.push_back(name);
    }
    Lines Take() { return std::exchange(heard, {}); }

    void TearDown() override {
        EXPECT_FALSE(offMainThread) << "a report was handled off the main thread";
        EXPECT_FALSE(reportedInsideCall) << "a report arrived inside the call that asked";
    }

    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world)};
    std::vector<engine::sdk::Subscription> subscriptions;
    Lines heard;
    std::thread::id mainThread = std::this_thread::get_id();
    bool insideCall = false;
    bool reportedInsideCall = false;
    bool offMainThread = false;
};

} // namespace test
