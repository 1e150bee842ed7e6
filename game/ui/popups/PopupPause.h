#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
}
class PopupBase;

// The level's pause popup. It hides the heads-up controls while it is open and does not stop
// game time: the level runs on behind it. Hide gives each hidden object back the state it had
// when the popup opened, so a control that was off (the pad under the stick scheme, the
// distance button in first person) stays off.
class PopupPause : public Quillon::SingletonGame<PopupPause> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<engine::GameObject>> HideList;

    void Show();
    void Hide();
    void OnClickResume() { Hide(); }
    void OnClickSetting();
    void OnClickMarketPlace();
    void OnClickMenu();

private:
    std::vector<bool> wasActive_;  // by HideList entry, as Show found them
    bool hidden_ = false;
};
