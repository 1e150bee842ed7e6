#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

class PopupBase;

// The lose popup the death handler opens when no heart is left. Only showing and hiding are
// here so far; its revival and ad steps are not yet built.
class PopupReborn : public Quillon::SingletonGame<PopupReborn> {
public:
    engine::Ref<::PopupBase> PopupBase;

    void Show();
    void Hide();
};
