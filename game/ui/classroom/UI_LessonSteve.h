#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class GameObject;
} // namespace engine

// The classroom's hero panel, shown in place of a monster's side panel. Its lesson and wiki
// buttons do nothing.
class UI_LessonSteve : public Quillon::SingletonGame<UI_LessonSteve> {
public:
    engine::Ref<engine::GameObject> Panel;

    void Show();
    void Hide();
    void OnClickLesson() {}
    void OnClickWiki() {}
};
