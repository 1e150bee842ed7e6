#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "game/data/MonsterModels.h"
#include "game/foundation/MonoBase.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// One lesson-and-monster pair of the hero replay map. Open once that monster has a pass
// record for the lesson; a completed click on an open slot replays the pair as the hero
// (Herobrine mode) through "LoadingScene", on a locked one it shows the locked notice.
class LevelSteveSlot : public Quillon::MonoBase, public engine::PointerClickHandler {
public:
    engine::Ref<engine::Image> LevelImage;
    engine::Ref<engine::Text> TxtLesson;
    engine::Ref<engine::Text> TxtMonsterName;
    engine::Ref<engine::Image> AvatarIcon;
    std::string PassSprite;
    std::string LockSprite;
    std::vector<std::string> MonsterAvatarList;  // one per monster index

    void Config(int lesson, int indexMonster);
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    bool IsOpen() const { return _isOpen; }
    int LessonId() const { return _lessonId; }
    int MonsterId() const { return _monsterId; }

private:
    int _lessonId = 0;
    int _monsterId = 0;
    bool _isOpen = false;
    MonsterConfig _monster;
};
