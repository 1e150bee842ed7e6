#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <string>
#include <vector>

class PopupBase;
namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The result card after the interlude: the lesson's number and title, the grade letter of the
// lives lost and the player's figure. Opening it records the pass (nothing in Herobrine mode or
// for a pair passed before, and at most once per level scene) and shows the medium rectangle;
// its touch control shows 2 s later and leads to the win popup.
//
// For Elderman, Wither and ZombiePig, while that monster's skin is not owned, the first Show
// goes to the skin offer instead; the offer's Hide sets IsIgnoreSkinClaim and shows the card.
class PopupScore : public Quillon::SingletonGame<PopupScore> {
public:
    static constexpr float TouchDelay = 2.0f;

    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::Text> TxtLesson;
    engine::Ref<engine::Text> TxtLessonTitle;
    engine::Ref<engine::Text> TxtScore;
    engine::Ref<engine::GameObject> ButtonTouch;
    engine::Ref<engine::Image> Avatar;
    std::vector<std::string> AvatarSpriteList;  // sprite names by monster type, 8 the hero
    bool IsIgnoreSkinClaim = false;

    void Show();
    void Hide();
    engine::Routine TouchRoutine();

private:
    bool _isPassed = false;  // this scene's pass has been recorded
    bool _isShown = false;   // shown since the last Hide
};
