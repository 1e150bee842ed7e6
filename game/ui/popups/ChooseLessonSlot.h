#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/foundation/MonoBase.h"

// A lesson of the lesson chooser. It acts when the pointer goes down: the lesson is played
// with the monster whose turn it is in that lesson's rotation, in the mode the current
// selection already holds, through "LoadingScene".
class ChooseLessonSlot : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    int LessonId = 0;

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnClick();
};
