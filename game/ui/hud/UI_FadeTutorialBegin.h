#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

// The menu's two first-run hints, each a dimming panel with a pointing hand, shown once ever:
// the preference flag of a hint holds 1 once it has been shown. The classroom hint takes the
// school hint's place.
class UI_FadeTutorialBegin : public Quillon::SingletonGame<UI_FadeTutorialBegin> {
public:
    static constexpr std::string_view SchoolKey = "begin_tutorial_school";
    static constexpr std::string_view ClassroomKey = "begin_tutorial_class_room";

    engine::Ref<engine::GameObject> PanelSchool;
    engine::Ref<engine::GameObject> PanelClassroom;
    engine::Ref<engine::GameObject> HandSchool;
    engine::Ref<engine::GameObject> HandClassroom;

    void ShowTutorialSchool();
    void ShowTutorialClassroom();

    static bool IsBeginTutorialSchool();
    static bool IsBeginTutorialClassroom();
    static void SetBeginTutorialSchool();
    static void SetBeginTutorialClassroom();
};
