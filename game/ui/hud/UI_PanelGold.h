#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class Text;
} // namespace engine

// The menu's gold counter. Every change of the saved money that the menu makes goes through
// UpdateGold, so the counter always shows the saved total.
class UI_PanelGold : public Quillon::SingletonGame<UI_PanelGold> {
public:
    engine::Ref<engine::Text> TxtGold;

    void OnStart() override;
    // Adds a signed amount to the saved money (never below 0, saved) and shows the new total.
    void UpdateGold(int gold);
};
