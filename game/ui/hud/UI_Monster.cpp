/*
 * Works in two passes, all figures out and then the first one of the pressed type lit, so a type
 * without a figure leaves none lit.
 */
#include "game/ui/hud/UI_Monster.h"

#include "game/ui/slots/MonsterSlot.h"

void UI_Monster::Show(GameEnum::MonsterType type) {
    for (const auto& ref : Slots)
        if (MonsterSlot* figure = ref.Get()) figure->HideEye();
    for (const auto& ref : Slots)
        if (MonsterSlot* figure = ref.Get(); figure && figure->Type == type) {
            figure->ShowEye(TimeShowEye);
            return;
        }
}
