#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/foundation/MonoBase.h"

// The menu button that brings the lesson chooser back, as the pointer goes down.
class UI_ButtonClassroom : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEvent& eventData) override;
};
