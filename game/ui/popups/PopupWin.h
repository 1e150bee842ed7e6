#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
namespace engine {
class GameObject;
class Text;
} // namespace engine

// The last step of a won lesson. Show ends the play-time count and credits the level once per
// scene: its gold to the saved money, its grade points to the lesson monster's leaderboard row,
// one step of the lesson's monster rotation and of the chosen monster's counter. Then:
// - Next and Menu go on after an interstitial (at once when none shows) with a fade and a
//   scene change;
// - the triple-gold ad adds two further shares of the level's gold when its reward comes, once,
//   and a displayed ad leads on to the next level whether or not the reward came; an ad that
//   is unavailable or fails to display leaves the popup open and never leads on later.
class PopupWin : public Quillon::SingletonGame<PopupWin> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::Text> TxtGoldClaim;
    engine::Ref<engine::Text> TxtTime;
    engine::Ref<engine::GameObject> ButtonX3;
    std::vector<engine::Ref<engine::GameObject>> HideList;
    std::vector<engine::Ref<engine::GameObject>> EffectList;
    int _totalGold = 0;
    int _point = 0;

    void Show();
    void Hide();
    void OnClickNext();
    void OnClickMenu();
    void OnClickX3Gold();
    void Next();
    engine::Routine EffectRoutine(int i, float time);

private:
    void X3Gold();
    bool _isCredited = false;    // this scene's level has been credited
    bool _isX3Credited = false;  // the triple reward has been added
};
