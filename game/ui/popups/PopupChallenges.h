#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class PopupBase;

// The three challenges. Until the level counter is above 5 the popup shows a notice instead
// of the rows; the rows rebuild from the saved record each time they are enabled. Neither
// branch switches the other panel off: the scene keeps both off until Show decides.
class PopupChallenges : public Quillon::SingletonGame<PopupChallenges> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::GameObject> PanelContent;
    engine::Ref<engine::GameObject> PanelRequire;
    engine::Ref<engine::Text> TxtRequire;

    void Show();
    void Hide();
};
