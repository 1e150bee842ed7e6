#include "game/gameplay/avatar/SteveSkin.h"

#include "engine/render/RenderComponents.h"
#include "game/data/SkinModels.h"

void SteveSkin::OnStart() {
    const int id = SkinModels::GetData().EquipId;
    // An equipped id past the list keeps the authored material.
    if (id < 0 || static_cast<std::size_t>(id) >= SkinList.size()) return;
    if (engine::Renderer* r = BodyThirdPersonRenderer.Get()) r->SetMaterial(SkinList[static_cast<std::size_t>(id)]);
}
