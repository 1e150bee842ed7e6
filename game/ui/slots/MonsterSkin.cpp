/*
 * Applies the saved skin choice to a model by swapping its body material, at start and whenever
 * SetSkin or RemoveSkin is called.
 */
#include "game/ui/slots/MonsterSkin.h"

#include "game/data/SkinMonsterModels.h"

void MonsterSkin::OnStart() { SetSkin(); }

void MonsterSkin::SetSkin() {
    const SkinMonsterOwner* owner = SkinMonsterModels::GetOwner(Type);
    if (owner && owner->IsEquip) Wear(1);
}

void MonsterSkin::RemoveSkin() {
    if (SkinMonsterModels::GetOwner(Type)) Wear(0);
}

void MonsterSkin::Wear(std::size_t index) {
    engine::Renderer* body = BodyRenderer.Get();
    // A list with a single entry has no index 1, so the material stays.
    if (body && index < SkinList.size()) body->SetMaterial(SkinList[index]);
}
