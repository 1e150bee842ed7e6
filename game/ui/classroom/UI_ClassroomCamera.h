#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class ClassroomCameraSlot;

// The classroom's camera switcher: one placement live at a time, the school's before the
// first frame. A type without a placement leaves every placement off.
class UI_ClassroomCamera : public Quillon::SingletonGame<UI_ClassroomCamera> {
public:
    std::vector<engine::Ref<ClassroomCameraSlot>> Slots;

    void OnStart() override;
    void Show(GameEnum::ClassroomCameraType type);
};
