#include "game/ui/hud/UI_AvatarMonster.h"

#include "engine/ui/Image.h"

void UI_AvatarMonster::Show(int type) {
    engine::Image* icon = AvatarIcon.Get();
    // A type without a sprite keeps the icon as it is.
    if (!icon || type < 0 || static_cast<std::size_t>(type) >= AvatarSpriteList.size()) return;
    icon->sprite = AvatarSpriteList[static_cast<std::size_t>(type)];
}
