#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class SettingBase;

// The settings popup of the menu and of the level: on Show it refreshes every row from its
// saved value, in list order.
class PopupSettings : public Quillon::SingletonGame<PopupSettings> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<SettingBase>> SettingList;

    void Show();
    void Hide();
};
