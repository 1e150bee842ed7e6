#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

class PopupBase;

// The lose popup the death handler opens while hearts remain. Only showing and hiding are
// here so far; its revival and ad steps are not yet built.
class PopupDied : public Quillon::SingletonGame<PopupDied> {
public:
    engine::Ref<::PopupBase> PopupBase;

    void Show();
    void Hide();
};
