#pragma once

#include "engine/core/Handle.h"
#include "game/data/LessonModels.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// One lesson row of a classroom monster's side panel. A passed lesson shows its grade and a
// play button; the lesson under the progress pointer for this monster shows "/" and a play
// button; any other shows the lock. Play starts the row's lesson with the panel's monster,
// out of Herobrine mode, through "LoadingScene".
class LessonSlot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Text> TxtLesson;
    engine::Ref<engine::Text> TxtLessonTitle;
    engine::Ref<engine::Text> TxtPoint;
    engine::Ref<engine::GameObject> LockIcon;
    engine::Ref<engine::GameObject> ButtonPlay;
    engine::Ref<engine::GameObject> PointCircle;

    void Config(const LessonConfig& l, int monsterId);
    void OnClickPlay();

    const LessonConfig& Lesson() const { return _l; }
    int MonsterId() const { return _monsterId; }

private:
    LessonConfig _l;
    int _monsterId = 0;
};
