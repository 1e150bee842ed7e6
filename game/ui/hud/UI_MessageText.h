#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

// A fixed world text that faces the way the camera looks, the camera of the view active when
// it was enabled.
class UI_MessageText : public Quillon::MonoBase {
public:
    void OnEnabled() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Transform> _cam;  // cached when enabled
};
