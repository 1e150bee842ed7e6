/*
 * Chooses one of the object's own materials by its SkyBoxType field and sets it as the sky once.
 */
#include "game/ui/hud/UI_Environment.h"

#include "engine/render/RenderService.h"

void UI_Environment::OnStart() {
    using T = GameEnum::SkyBoxType;
    // Stays null for a value without a case, which leaves the sky unchanged.
    const engine::Material* sky = nullptr;
    switch (SkyBoxType) {
    case T::Sunrise: sky = &SunriseMat; break;
    case T::Night: sky = &NightMat; break;
    case T::Lava: sky = &LavaMat; break;
    case T::Sky2: sky = &Sky2; break;
    case T::Sky3: sky = &Sky3; break;
    case T::Sky4: sky = &Sky4; break;
    case T::Sky5: sky = &Sky5; break;
    }
    if (sky) engine::RenderSettings::SetSkybox(*sky);
}
