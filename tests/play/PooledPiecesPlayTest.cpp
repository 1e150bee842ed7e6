#include "RoadPlay.h"

#include "game/gameplay/items/Item_CheckPoint.h"
#include "game/gameplay/items/Item_Coin.h"
#include "game/gameplay/items/Item_Skin.h"
#include "game/ui/hud/UI_Gold.h"

namespace {

using play::RoadPlay;

// Every piece the road takes from the pool "Pools" goes back to it when it is done, so a level
// of many pickups reuses a handful of instances instead of growing the pool with each one.
TEST_F(RoadPlay, EveryPooledPieceGoesBackToThePoolAndIsReused) {
    EnterRoad();
    const auto pickUpAll = [&](float z) {
        auto& chest = Place<Item_Coin>("Chest", start + glm::vec3(0, 0.9f, z));
        chest.Type = GameEnum::CoinType::Chest;
        chest.Amount = 10;
        Place<Item_Coin>("Coin", start + glm::vec3(3, 0.9f, z)).Amount = 1;
        Place<Item_Skin>("Skin", start + glm::vec3(-3, 0.9f, z)).Type = GameEnum::MonsterType::Elderman;
        auto& flag = Place<Item_CheckPoint>("Flag", start + glm::vec3(6, 0.9f, z));
        flag.Point = &flag.transform();
        PutPupil(start + glm::vec3(0, 0, z));
        EXPECT_EQ(Spawned("Coin_Claim"), 6);
        Seconds(3);  // the chest's coins home on the pupil standing there and are taken
        PutPupil(start + glm::vec3(3, 0, z));
        PutPupil(start + glm::vec3(-3, 0, z));
        PutPupil(start + glm::vec3(6, 0, z));
        EXPECT_GT(Spawned("vfx_coin") + Spawned("vfx_claim_skin") + Spawned("FloatText"), 0);
        Seconds(3);
        for (const char* piece : {"Coin_Claim", "vfx_coin", "vfx_claim_skin", "FloatText"}) {
            EXPECT_EQ(Spawned(piece), 0) << piece << " is still out";
            EXPECT_GT(pool->IdleCount(piece), 0) << piece << " went back to the pool";
        }
    };
    pickUpAll(4);
    const int instances = pool->InstanceCount();
    pickUpAll(12);
    EXPECT_EQ(pool->InstanceCount(), instances) << "the second round reuses the first round's pieces";
    EXPECT_EQ(UI_Gold::Instance()->TotalGoldClaim(), 22);
}

} // namespace
