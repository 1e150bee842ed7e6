#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class SkinMonsterSlot;

// The monster skins: one card per row of the table, in table order. The popup keeps no state:
// every card is rebuilt from the saved record by Init. Closing asks for an interstitial and
// closes whether or not one shows.
class PopupSkinMonster : public Quillon::SingletonGame<PopupSkinMonster> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<SkinMonsterSlot>> Slots;

    void Show();
    void Init();
    void Hide();
};
