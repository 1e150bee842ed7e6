/*
 * Checks how hero skins, monster skins and pets are earned, bought and equipped in the saved
 * record. Each test drives the static model functions and then reads the owner rows back from the
 * same in-memory record, or from the stored text. Hero skins and pets share one EquipId per
 * collection, whereas each monster skin row carries its own equip flag. The DataTest fixture gives
 * every test an empty store and no loaded record, so the first model call loads a new one.
 */
#include <climits>

#include "DataTest.h"
#include "game/data/AnimalModels.h"
#include "game/data/SkinModels.h"
#include "game/data/SkinMonsterModels.h"

using engine::PlayerPrefs;
using MonsterType = GameEnum::MonsterType;

namespace {

using CollectionModelsTest = DataTest;

TEST_F(CollectionModelsTest, HeroSkinAdsCountTowardsTheNeedAndNeverEquip) {
    struct Step {
        int skin;
        SkinOwner expected;
    };
    // Each step continues from the one before, so the order matters: skin 3 goes from 1 to 3 ads
    // and is claimed at the second. The fields are id, ads watched and claimed.
    const Step steps[] = {
        {3, {3, 1, false}}, // two ads needed
        {3, {3, 2, true}},
        {3, {3, 3, true}}, // counting on after the claim changes nothing else
        {1, {1, 1, true}}, // one ad needed
        {19, {19, 1, false}},
    };
    GameModels::GetData(); // loads a new record
    // 5 is a marker that no step uses, so any equip done by WatchAds would show at the end.
    SkinModels::GetData().EquipId = 5;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.skin);
        SkinModels::WatchAds(s.skin);
        ASSERT_TRUE(SkinModels::GetOwner(s.skin));
        EXPECT_EQ(*SkinModels::GetOwner(s.skin), s.expected);
        EXPECT_EQ(SkinModels::IsBuy(s.skin), s.expected.IsClaim);
    }
    EXPECT_EQ(SkinModels::GetData().EquipId, 5);
    // Five ads over three different skins leave three rows: a repeated ad updates the row it
    // finds.
    EXPECT_EQ(SkinModels::GetData().Owners->size(), 3u);
}

TEST_F(CollectionModelsTest, BuyGrantsOverAPartialAdCountWithOneRecord) {
    SkinModels::WatchAds(9);
    SkinModels::Buy(9);
    EXPECT_EQ(SkinModels::GetData().Owners->size(), 1u);
    // Buying sets the claim flag on the existing row and leaves the ad count at 1. Unlike an ad
    // claim, it also equips the skin.
    EXPECT_EQ(*SkinModels::GetOwner(9), (SkinOwner{9, 1, true}));
    EXPECT_EQ(SkinModels::GetData().EquipId, 9);
    SkinModels::Equip(2); // not checked against ownership
    EXPECT_EQ(SkinModels::GetData().EquipId, 2);
}

TEST_F(CollectionModelsTest, MonsterSkinAdsClaimAndEquipAsTheTableSays) {
    struct Step {
        MonsterType type;
        SkinMonsterOwner expected;
    };
    // The fields are type, ads watched, claimed and equipped. A skin claimed by its very first ad
    // is worn at once, but Elderman needs two ads and stays unworn when the second one claims it.
    const Step steps[] = {
        {MonsterType::Creeper, {MonsterType::Creeper, 1, true, true}}, // one ad: owned and worn
        {MonsterType::Elderman, {MonsterType::Elderman, 1, false, false}},
        {MonsterType::Elderman, {MonsterType::Elderman, 2, true, false}}, // claimed on a later ad: not worn
        {MonsterType::Zombie, {MonsterType::Zombie, 1, true, true}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.type));
        SkinMonsterModels::WatchAds(s.type);
        ASSERT_TRUE(SkinMonsterModels::GetOwner(s.type));
        EXPECT_EQ(*SkinMonsterModels::GetOwner(s.type), s.expected);
    }
    SkinMonsterModels::UnEquip(MonsterType::Creeper);
    EXPECT_FALSE(SkinMonsterModels::GetOwner(MonsterType::Creeper)->IsEquip);
    SkinMonsterModels::Equip(MonsterType::Elderman);
    EXPECT_TRUE(SkinMonsterModels::GetOwner(MonsterType::Elderman)->IsEquip);
}

TEST_F(CollectionModelsTest, GrantAfterOneAdKeepsOneRecord) {
    SkinMonsterModels::WatchAds(MonsterType::Elderman);
    SkinMonsterModels::Buy(MonsterType::Elderman);
    ASSERT_EQ(SkinMonsterModels::GetData().Owners->size(), 1u);
    // The row made by the ad is reused with its count of 1. Buying equips as well, which a claim
    // on a second ad would not have done.
    EXPECT_EQ(SkinMonsterModels::GetData().Owners->at(0), (SkinMonsterOwner{MonsterType::Elderman, 1, true, true}));
    EXPECT_TRUE(SkinMonsterModels::IsBuy(MonsterType::Elderman));

    SkinMonsterModels::Buy(MonsterType::Wither);
    EXPECT_EQ(*SkinMonsterModels::GetOwner(MonsterType::Wither), (SkinMonsterOwner{MonsterType::Wither, 0, true, true}));
}

// Items that have no table row, and equips of types without a record, change nothing.
TEST_F(CollectionModelsTest, ItemsWithoutARowOrRecordAreLeftAlone) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so the table can hold them.
        void (*act)();
    };
    const Case cases[] = {
        {"hero skin 20", [] { SkinModels::WatchAds(20); }},
        {"hero skin -1", [] { SkinModels::WatchAds(-1); }},
        {"Ghost has no monster skin", [] { SkinMonsterModels::WatchAds(MonsterType::Ghost); }},
        {"Slime has no monster skin", [] { SkinMonsterModels::WatchAds(MonsterType::Slime); }},
        {"Steve has no monster skin", [] { SkinMonsterModels::WatchAds(MonsterType::Steve); }},
        {"equip without a record", [] { SkinMonsterModels::Equip(MonsterType::Wither); }},
        {"unequip without a record", [] { SkinMonsterModels::UnEquip(MonsterType::Zombie); }},
    };
    // Loads the record up front. Loading writes nothing, so the missing save key after each case
    // proves that the call itself did not save.
    GameModels::GetData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_FALSE(PlayerPrefs::HasKey(ZubSave::Key));
        EXPECT_TRUE(SkinModels::GetData().Owners->empty());
        EXPECT_TRUE(SkinMonsterModels::GetData().Owners->empty());
    }
    EXPECT_EQ(SkinMonsterModels::GetConfig(MonsterType::Steve), nullptr);
    EXPECT_EQ(SkinModels::GetConfig(20), nullptr);
}

TEST_F(CollectionModelsTest, AdCountsClampInsteadOfWrapping) {
    // The row is put straight into the record at the highest int. One more ad must not overflow,
    // because a count wrapped to a negative number would fall below the need; it stays at INT_MAX
    // and the claim goes through.
    Ensure(SkinModels::GetData().Owners) = {{7, INT_MAX, false}};
    SkinModels::WatchAds(7);
    EXPECT_EQ(*SkinModels::GetOwner(7), (SkinOwner{7, INT_MAX, true}));
    Ensure(SkinMonsterModels::GetData().Owners) = {{MonsterType::Wither, INT_MAX, false, false}};
    SkinMonsterModels::WatchAds(MonsterType::Wither);
    // Claimed but not worn, as with Elderman above: this is not the first ad for the skin.
    EXPECT_EQ(*SkinMonsterModels::GetOwner(MonsterType::Wither), (SkinMonsterOwner{MonsterType::Wither, INT_MAX, true, false}));
}

TEST_F(CollectionModelsTest, PetsAreOwnedByMembershipAndTheLastBoughtIsEquipped) {
    AnimalModels::Buy(3);
    EXPECT_EQ(*AnimalModels::GetData().Owners, std::vector<int>{3});
    EXPECT_EQ(AnimalModels::GetData().EquipId, 3);
    EXPECT_TRUE(AnimalModels::IsBuy(3));
    EXPECT_FALSE(AnimalModels::IsBuy(4));
    AnimalModels::Buy(3);
    // Buying does not look for an existing entry, so a second purchase adds the id again.
    EXPECT_EQ(*AnimalModels::GetData().Owners, (std::vector<int>{3, 3}));
    AnimalModels::Equip(8);
    EXPECT_EQ(AnimalModels::GetData().EquipId, 8);
    EXPECT_EQ(AnimalModels::GetConfig(9)->Gold, 5000);
    EXPECT_EQ(AnimalModels::GetConfig(10), nullptr);
    // The search text fixes the key order and also shows that Equip(8) reached the store, though
    // pet 8 is not owned.
    EXPECT_NE(Stored().find(R"("AnimalData":{"EquipId":8,"Owners":[3,3]})"), std::string::npos);
}

} // namespace
