#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

TEST(PreferenceStore, TypedEntriesReadOtherTypesAsDefault) {
    engine::PreferenceStore store;
    store.SetInt("a", 3);
    store.SetString("b", "x");
    EXPECT_EQ(store.GetInt("a", 9), 3);
    EXPECT_EQ(store.GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("a", "d"), "d");
    EXPECT_EQ(store.GetInt("b", 7), 7);
    EXPECT_EQ(store.GetString("b"), "x");
    EXPECT_FALSE(store.HasKey("c"));
}

TEST(PreferenceStore, FailedFlushKeepsEntriesDirty) {
    auto backend = std::make_unique<engine::MemoryPrefsBackend>();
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
    store.DropUnflushed();
    EXPECT_EQ(store.GetInt("a"), 1);
}

} // namespace
