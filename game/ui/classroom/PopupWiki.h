#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

class PopupBase;

// The classroom's information popup; its content is the scene's.
class PopupWiki : public Quillon::SingletonGame<PopupWiki> {
public:
    engine::Ref<::PopupBase> PopupBase;

    void Show();
    void Hide();
};
