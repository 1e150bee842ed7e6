/*
 * Exercises the preference store's typed reads, its dirty tracking and its reporting of failed
 * saves, all against an in-memory backend whose next saves can be scripted to fail. Values go in
 * through the setters, reach the backend through Flush, or are thrown away by DropUnflushed; the
 * tests then look at the store or at the backend's saved map.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(PreferenceStore, TypedEntriesReadOtherTypesAsDefault) {
    engine::PreferenceStore store;
    store.SetInt("a", 3);
    store.SetString("b", "x");
    EXPECT_EQ(store.GetInt("a", 9), 3);
    // An int is not converted to suit the caller: asked for as a float or a string, the entry
    // yields the default passed in.
    EXPECT_EQ(store.GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("a", "d"), "d");
    EXPECT_EQ(store.GetInt("b", 7), 7);
    EXPECT_EQ(store.GetString("b"), "x");
    EXPECT_FALSE(store.HasKey("c"));
}

TEST(PreferenceStore, FailedFlushKeepsEntriesDirty) {
    auto backend = std::make_unique<engine::MemoryPrefsBackend>();
    // The store takes ownership below and leaves the unique_ptr empty, so the pointer is taken
    // first. It is good only while the store lives.
    auto* raw = backend.get();
    engine::PreferenceStore store(std::move(backend));
    store.SetInt("a", 1);
    raw->FailNextSaves(1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(raw->Saved().empty());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(std::get<int>(raw->Saved().at("a")), 1);
    store.SetInt("a", 2);
    // Throws away the unflushed 2, which brings back the 1 from the last successful Flush.
    store.DropUnflushed();
    EXPECT_EQ(store.GetInt("a"), 1);
}

// A store saved every frame while its disk fails tells of the failure once, and once of
// the recovery, not once a frame.
TEST(PreferenceStore, SaveStateChangesAreToldOnceEach) {
    auto backend = std::make_unique<engine::MemoryPrefsBackend>();
    auto* raw = backend.get();
    engine::PreferenceStore store(std::move(backend));
    std::vector<std::string> told;
    store.OnSaveStateChange([&](bool failing, const std::string& error) {
        told.push_back(failing ? "failing: " + error : "works again");
    });
    raw->FailNextSaves(100);
    for (int frame = 0; frame < 100; ++frame) {
        // A new value each frame keeps the store dirty, so each Flush really attempts a save.
        store.SetInt("frame", frame);
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(store.SavingFails());
    }
    EXPECT_EQ(told, std::vector<std::string>{"failing: memory backend: scripted failure"});
    for (int frame = 100; frame < 110; ++frame) {
        store.SetInt("frame", frame);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_TRUE(store.Flush()) << "nothing to write";
    EXPECT_FALSE(store.SavingFails());
    raw->FailNextSaves(1);
    store.SetInt("frame", 110);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(told, (std::vector<std::string>{"failing: memory backend: scripted failure", "works again",
                                              "failing: memory backend: scripted failure"}));
}

// A float that compares equal but is stored differently (-0 over 0) must still be
// saved; the same NaN again is no change.
TEST(PreferenceStore, FloatChangesAreSeenByTheirBits) {
    engine::PreferenceStore store;
    store.SetFloat("v", 0.0f);
    ASSERT_TRUE(store.Flush());
    store.SetFloat("v", -0.0f);
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Flush());
    // Reading after the drop shows what was saved, not merely what was set.
    store.DropUnflushed();
    EXPECT_TRUE(std::signbit(store.GetFloat("v")));

    const float nan = std::bit_cast<float>(0x7fc00001u);
    store.SetFloat("v", nan);
    ASSERT_TRUE(store.Flush());
    // A NaN never equals itself, so a comparison with == would mark the store dirty here.
    store.SetFloat("v", nan);
    EXPECT_FALSE(store.IsDirty());
}

} // namespace
