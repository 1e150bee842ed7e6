/*
 * Prepares the shared state a menu visit needs, then leaves the rest to button handlers that each
 * show a popup through that popup's singleton. Waking resets the static level kind, so the kind
 * set for the last level does not carry over into the next choice. It also consumes the skin
 * request left in GameContext, which is how another scene can ask for a popup here.
 */
#include "game/gameplay/flow/MenuManager.h"

#include "engine/core/World.h"
#include "game/data/GameContext.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/classroom/PopupLeaderboard.h"
#include "game/ui/classroom/PopupMap.h"
#include "game/ui/popups/PopupAnimal.h"
#include "game/ui/popups/PopupChallenges.h"
#include "game/ui/popups/PopupDailyReward.h"
#include "game/ui/popups/PopupSettings.h"
#include "game/ui/popups/PopupSkin.h"
#include "game/ui/popups/PopupSkinMonster.h"

void MenuManager::OnWake() {
    MonoBase::OnWake();
    GameManager::GameType = GameEnum::GameType::School;
    if (GameContext::IsOpenSkin) {
        OnClickSkin();
        // The request is good for one visit: left set, it would open the skin popup on every later
        // return to the menu.
        GameContext::IsOpenSkin = false;
    }
    engine::Time::SetTargetFrameRate(60);
    SoundUtils::Menu();
}

void MenuManager::OnStart() { AdsManager::Instance()->ChangeBannerPosition(engine::sdk::AdViewPosition::BottomCenter); }

void MenuManager::OnClickSkin() { PopupSkin::Instance()->Show(); }
void MenuManager::OnClickSetting() { PopupSettings::Instance()->Show(); }
void MenuManager::OnClickSkinMonster() { PopupSkinMonster::Instance()->Show(); }
void MenuManager::OnClickMap() { PopupMap::Instance()->Show(); }
void MenuManager::OnClickLeaderboard() { PopupLeaderboard::Instance()->Show(); }
void MenuManager::OnClickDailyReward() { PopupDailyReward::Instance()->Show(); }
void MenuManager::OnClickAnimal() { PopupAnimal::Instance()->Show(); }
void MenuManager::OnClickChallenges() { PopupChallenges::Instance()->Show(); }
