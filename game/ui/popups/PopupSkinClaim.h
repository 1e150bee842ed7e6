#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class SkinClaimSlot;
namespace engine {
class GameObject;
class Text;
} // namespace engine

// The offer of the played monster's skin for one rewarded ad, before the score card. The
// decline shows 2.5 s after it opens; a granted skin is bought and equipped, and the offer
// closes 1 s later. Closing it, either way, opens the score card once.
class PopupSkinClaim : public Quillon::SingletonGame<PopupSkinClaim> {
public:
    static constexpr float NoThankDelay = 2.5f;

    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::GameObject> ButtonClaim;
    engine::Ref<engine::GameObject> SelectedPanel;
    engine::Ref<engine::GameObject> ButtonNoThanks;
    engine::Ref<engine::Text> TxtTitle;
    std::vector<engine::Ref<engine::GameObject>> HideList;
    std::vector<engine::Ref<SkinClaimSlot>> Slots;

    void Show();
    void OnClickClaim();
    void Hide();
    engine::Routine NoThankRoutine();

private:
    void Grant();
    bool _isOpen = false;  // an offer is showing and has not been closed yet
};
