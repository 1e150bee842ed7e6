#pragma once

#include "game/foundation/SingletonGame.h"

// The manager of "MenuScene". Each entry to the menu plays the menu music, puts the banner
// at the bottom centre, sets the level kind back to School, and opens the hero skin popup
// when the pause popup asked for it. Its handlers are bound to the menu's buttons; each
// opens one popup.
class MenuManager : public Quillon::SingletonGame<MenuManager> {
public:
    void OnWake() override;
    void OnStart() override;

    void OnClickSkin();
    void OnClickSetting();
    void OnClickSkinMonster();
    void OnClickMap();
    void OnClickLeaderboard();
    void OnClickDailyReward();
    void OnClickAnimal();
    void OnClickChallenges();
};
