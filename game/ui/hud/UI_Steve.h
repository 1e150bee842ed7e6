#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class SteveSlot;

// The menu's hero preview: one model per hero skin, of which only the worn one is on show.
class UI_Steve : public Quillon::SingletonGame<UI_Steve> {
public:
    std::vector<engine::Ref<SteveSlot>> Slots;

    void OnStart() override;
    // Shows only the model of skin `id`; none when no model wears it.
    void ShowById(int id);
    void ShowByEquip();
};
