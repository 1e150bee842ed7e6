#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The menu's start button: it replays the saved lesson (the progress pointer) as a monster,
// never in Herobrine mode. Its label is written once, before its first frame. Each enabling
// asks the hint holder for the classroom hint, which shows only the first time ever.
class UI_ButtonStart : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    engine::Ref<engine::Text> TxtLesson;
    engine::Ref<engine::GameObject> Hand;  // the scene may animate it; nothing here touches it

    void OnEnabled() override;
    void OnStart() override;
    void OnPointerDown(const engine::PointerEvent& eventData) override;
};
