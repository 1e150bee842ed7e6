#pragma once

#include "engine/core/Handle.h"
#include "engine/render/RenderComponents.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

#include <vector>

// The skin switch of one classroom monster model: SkinList[0] is its plain look, SkinList[1]
// its skin. The saved record decides; a monster with no skin record keeps the scene's material.
class MonsterSkin : public Quillon::MonoBase {
public:
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;
    engine::Ref<engine::Renderer> BodyRenderer;
    std::vector<engine::Material> SkinList;

    void OnStart() override;
    // Puts the skin on when the type's record is equipped.
    void SetSkin();
    // Back to the plain look when the type has any record.
    void RemoveSkin();

private:
    void Wear(std::size_t index);
};
