#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class WorldText;
} // namespace engine

// The board in the classroom: the lesson under the saved progress pointer, as "LESSON n"
// and its title. A pointer outside the lesson table leaves the board as it was.
class UI_ClassroomBoard : public Quillon::SingletonGame<UI_ClassroomBoard> {
public:
    engine::Ref<engine::WorldText> TxtLesson;
    engine::Ref<engine::WorldText> TxtLessonTitle;

    void Show();
};
