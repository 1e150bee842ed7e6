/*
 * Show opens the popup, fills the cards from the pet rows and then puts the equipped pet's card on
 * show. Next and Prev move _index and pass it to ShowById, which switches all cards off before it
 * switches one on. Hide closes the popup and asks for an interstitial.
 */
#include "game/ui/popups/PopupAnimal.h"

#include "engine/core/GameObject.h"
#include "game/data/AnimalModels.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_Animal.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/slots/AnimalSlot.h"

#include <algorithm>

void PopupAnimal::OnStart() { UI_Animal::Instance()->Show(AnimalModels::GetData().EquipId); }

void PopupAnimal::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    // The shorter list sets the limit: with 6 rows and 5 cards, cards 0 to 4 are filled and row 5
    // is left out.
    const std::size_t count = std::min(AnimalModels::DataList.size(), AnimalList.size());
    for (std::size_t i = 0; i < count; ++i)
        if (AnimalSlot* slot = AnimalList[i].Get()) slot->Config(AnimalModels::DataList[i]);
    ShowById(AnimalModels::GetData().EquipId);
}

void PopupAnimal::ShowById(int id) {
    // Stored before the range check, so Next and Prev count on from this id even when it shows no
    // card.
    _index = id;
    for (const auto& ref : AnimalList)
        if (AnimalSlot* slot = ref.Get()) slot->gameObject().SetActive(false);
    // A stored id without a card or a row shows no card.
    if (id < 0 || static_cast<std::size_t>(id) >= AnimalList.size()) return;
    AnimalSlot* slot = AnimalList[static_cast<std::size_t>(id)].Get();
    const AnimalConfig* row = AnimalModels::GetConfig(id);
    if (!slot) return;
    slot->gameObject().SetActive(true);
    // A card without a row still comes on show, with the content it already had.
    if (row) slot->Config(*row);
}

void PopupAnimal::OnClickNext() {
    const int last = static_cast<int>(AnimalList.size()) - 1;
    if (last < 0) return;
    // With 5 cards, index 4 becomes 5, which is past the last, and wraps to 0.
    if (++_index > last) _index = 0;
    ShowById(_index);
}

void PopupAnimal::OnClickPrev() {
    const int last = static_cast<int>(AnimalList.size()) - 1;
    if (last < 0) return;
    // With 5 cards, index 0 becomes -1 and wraps to 4.
    if (--_index < 0) _index = last;
    ShowById(_index);
}

void PopupAnimal::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
    // The request follows at once and does not wait for the popup's closing tween.
    AdsManager::Instance()->ShowInter(AdsEndCardFlow::ForInterstitial({}));
}
