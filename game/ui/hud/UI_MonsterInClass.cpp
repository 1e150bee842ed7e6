/*
 * Both skin calls look the type up through Find and leave the work to the model it returns.
 */
#include "game/ui/hud/UI_MonsterInClass.h"

#include "game/ui/slots/MonsterSkin.h"

void UI_MonsterInClass::ChangeSkin(GameEnum::MonsterType type) {
    if (MonsterSkin* model = Find(type)) model->SetSkin();
}

void UI_MonsterInClass::RemoveSkin(GameEnum::MonsterType type) {
    if (MonsterSkin* model = Find(type)) model->RemoveSkin();
}

// Takes the first live model in list order, so a second one of the same type is not reached.
MonsterSkin* UI_MonsterInClass::Find(GameEnum::MonsterType type) const {
    for (const auto& ref : MonsterList)
        if (MonsterSkin* model = ref.Get(); model && model->Type == type) return model;
    return nullptr;
}
