/*
 * Pays the amount on the avatar's entry, switches the object off and then plays the feedback for
 * its type. Gold is added before the branch, so coins and chests are paid the same way.
 */
#include "game/gameplay/items/Item_Coin.h"

#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/items/Item_Coin_Claim.h"
#include "game/gameplay/items/PlayerTouch.h"
#include "game/ui/hud/UI_Gold.h"

void Item_Coin::OnOverlapBegin(engine::Collider& other) {
    if (!PlayerTouch::IsPlayer(other)) return;
    UI_Gold::Instance()->UpdateGold(Amount);
    SetActive(false);
    const glm::vec3 at = trans->position();
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    Quillon::PoolUtils::Spawn("vfx_coin", at, none);
    // A plain coin is done here; any other type goes on as a chest.
    if (Type == GameEnum::CoinType::Coin) {
        SoundUtils::CoinCollect();
        return;
    }
    SoundUtils::ChestOpen();
    SoundUtils::ChestCollectCoin(0.3f);
    for (int i = 0; i < ChestCoins; ++i)
        if (auto* coin = Quillon::PoolUtils::Spawn<Item_Coin_Claim>("Coin_Claim", at, none)) coin->Action();
}
