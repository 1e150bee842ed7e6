#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// The classroom's hero button: when the pointer goes down it switches to the hero's camera,
// trades the monster's side panel for the hero panel and hides itself.
class UI_ButtonSteve : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    GameEnum::ClassroomCameraType Type = GameEnum::ClassroomCameraType::Steve;

    void OnPointerDown(const engine::PointerEvent& eventData) override;
};
