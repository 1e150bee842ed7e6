#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameModels.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/popups/PopupBase.h"

#include <functional>
#include <string>
#include <vector>

// What the collection cards share: null-tested switches and labels (a scene may leave parts
// out), their locked looks, the gold check and the rewarded ad of a card.
namespace SlotWidgets {

inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

inline void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->text = std::move(text);
}

// A picture chosen by number from a content list (a monster's avatar by its index); a number
// the list does not reach leaves the picture as it is.
inline void Picture(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int index) {
    if (engine::Image* i = image.Get(); i && index >= 0 && static_cast<std::size_t>(index) < sprites.size())
        i->sprite = sprites[static_cast<std::size_t>(index)];
}

// A skin not yet owned: the lock and the ad button with the ads counted of those needed.
inline void ShowAdProgress(const engine::Ref<engine::GameObject>& lockIcon, const engine::Ref<engine::GameObject>& buttonWatchAds,
                           const engine::Ref<engine::Text>& txtWatchAds, int counted, int needed) {
    Show(lockIcon, true);
    Show(buttonWatchAds, true);
    Write(txtWatchAds, std::to_string(counted) + "/" + std::to_string(needed));
}

// A skin for gold: the lock and the buy button with the price in plain digits.
inline void ShowPrice(const engine::Ref<engine::GameObject>& lockIcon, const engine::Ref<engine::GameObject>& buttonBuy,
                      const engine::Ref<engine::Text>& txtGold, int gold) {
    Show(lockIcon, true);
    Show(buttonBuy, true);
    Write(txtGold, std::to_string(gold));
}

// A counter that has reached its goal turns green; nothing turns it back.
inline void GreenWhen(const engine::Ref<engine::Text>& label, bool reached) {
    if (engine::Text* t = label.Get(); t && reached) t->color = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
}

// A challenge row shows exactly one of its three states: claimed, claimable, or its goal.
inline void ShowChallengeState(const engine::Ref<engine::GameObject>& description, const engine::Ref<engine::GameObject>& buttonClaim,
                               const engine::Ref<engine::GameObject>& claimPanel, bool claimed, bool canClaim) {
    Show(claimPanel, claimed);
    Show(buttonClaim, !claimed && canClaim);
    Show(description, !claimed && !canClaim);
}

} // namespace SlotWidgets

namespace SlotWidgets {

// Whether the saved money covers `price`; when it does not, the card's popup closes at once,
// without its animation or an interstitial.
inline bool AffordOrClose(const engine::Ref<::PopupBase>& popup, int price) {
    if (GameModels::GetData().Money >= price) return true;
    if (::PopupBase* base = popup.Get()) base->Exit();
    return false;
}

// A card's rewarded ad: `grant` runs only for the card's own reward id, and the end card
// follows the ad with nothing to go on with; an ad that fails leaves the card as it was.
inline void WatchRewarded(int rewardId, std::function<void()> grant) {
    AdsManager::Instance()->ShowRewardVideo(rewardId, AdsEndCardFlow::RewardFor(rewardId, std::move(grant)), AdsEndCardFlow::ForRewarded({}));
}

} // namespace SlotWidgets
