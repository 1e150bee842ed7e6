#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class SkinSlot;

// The hero skins of Steve: one card per row of the table, in table order. The popup keeps no state:
// every card is rebuilt from the saved record by Init. Closing asks for an interstitial and
// closes whether or not one shows.
class PopupSkin : public Quillon::SingletonGame<PopupSkin> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<SkinSlot>> Slots;

    void Show();
    void Init();
    void Hide();
};
