#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The banner "LESSON n : title", shown for the first 5 s of a level played with monster 0.
class UI_LessonTitle : public Quillon::SingletonGame<UI_LessonTitle> {
public:
    static constexpr float ShowTime = 5.0f;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtTitle;

    void OnStart() override;
    engine::Routine HideRoutine();
};
