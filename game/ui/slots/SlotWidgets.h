#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

// The null-tested switches and labels of the collection cards, whose parts a scene may leave out.
namespace SlotWidgets {

inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

inline void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->text = std::move(text);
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
