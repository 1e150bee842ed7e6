#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

// The icon of the avatar being played: one sprite per monster type, 8 the hero.
class UI_AvatarMonster : public Quillon::SingletonGame<UI_AvatarMonster> {
public:
    engine::Ref<engine::Image> AvatarIcon;
    std::vector<std::string> AvatarSpriteList;  // sprite names by monster type

    void Show(int type);
};
