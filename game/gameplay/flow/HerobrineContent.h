#pragma once

#include "game/foundation/SingletonGame.h"

#include <string_view>

// The progression rules the score and died popups call when a lesson counts as passed.
// Nothing is recorded in Herobrine mode, and a pair passed before gets no second record.
// A pass is recorded for the pair under the saved progress pointer, which may differ from
// the pair played.
class HerobrineContent : public Quillon::SingletonGame<HerobrineContent> {
public:
    // The score popup, with the grade points 0 to 5.
    void PopupScore(int point);
    // The died popup's paid pass: records grade 4 (unless passed before) and plays the same
    // lesson with the next monster of its rotation through "LoadingScene"; in Herobrine mode
    // it goes back to the menu.
    void PopupDied_Passed();
    // Steps the selection to the next pair and plays it.
    void PopupWin_Next();

private:
    static bool IsCurrentPairPassed();
    void Load(std::string_view scene);
};
