#pragma once

#include "engine/render/Material.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// A fixed sky: before its first frame the scene's sky becomes the material of SkyBoxType.
class UI_Environment : public Quillon::MonoBase {
public:
    GameEnum::SkyBoxType SkyBoxType = GameEnum::SkyBoxType::Sunrise;
    engine::Material SunriseMat;
    engine::Material NightMat;
    engine::Material LavaMat;
    engine::Material Sky2;
    engine::Material Sky3;
    engine::Material Sky4;
    engine::Material Sky5;

    void OnStart() override;
};
