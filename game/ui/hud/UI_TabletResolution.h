#pragma once

#include "game/foundation/MonoBase.h"

#include <glm/glm.hpp>

// Moves or rescales its element once, before its first frame, on a tablet screen: 2560 x 1600,
// 2000 x 1200, 1280 x 800, 1920 x 1200 or 2800 x 1752 pixels, width first (a portrait screen
// is no tablet).
class UI_TabletResolution : public Quillon::MonoBase {
public:
    bool IsActiveScale = false;
    glm::vec3 Scale{1.0f};
    bool IsActivePosition = false;
    glm::vec3 Position{0.0f};

    void OnStart() override;
    static bool IsTablet();
};
