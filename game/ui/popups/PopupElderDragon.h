#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
namespace engine {
class GameObject;
}

// The elder-dragon level's victory card. Show ends the level's timed routines and its music,
// plays the win cues, opens the card, switches off HideList and saves the dragon as beaten.
// Next and Menu both go back to "MenuScene" at once, without ads.
class PopupElderDragon : public Quillon::SingletonGame<PopupElderDragon> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<engine::GameObject>> HideList;
    std::vector<engine::Ref<engine::GameObject>> EffectList;  // only EffectRoutine reads it

    void Show();
    void Hide();
    void OnClickNext();
    void OnClickMenu();
    engine::Routine EffectRoutine(int i, float time);
};
