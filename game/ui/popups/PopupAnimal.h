#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class AnimalSlot;

// The pets carousel: one card per pet in id order (a pet's id is its card's index), of which
// one is on show. Next and Prev wrap around and rebuild only the card that comes on show.
// Before its first frame the menu's pet model is set to the equipped pet.
class PopupAnimal : public Quillon::SingletonGame<PopupAnimal> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<AnimalSlot>> AnimalList;
    int _index = 0;  // the card on show

    void OnStart() override;
    // Opens on the equipped pet.
    void Show();
    void ShowById(int id);
    void OnClickNext();
    void OnClickPrev();
    void Hide();
};
