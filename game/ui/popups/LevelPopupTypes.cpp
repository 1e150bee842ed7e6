/*
 * Describes five popup components to the engine's type registry, one chained call per component,
 * pairing string names with member pointers. The strings are independent of the C++ identifiers:
 * renaming a member leaves its registered name as it was, and the compiler does not notice a
 * misspelt string. Taking a member pointer needs the complete class, hence the include of each
 * popup's header.
 */
#include "game/ui/popups/LevelPopupTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/PopupScore.h"
#include "game/ui/popups/PopupSkinClaim.h"
#include "game/ui/popups/PopupWin.h"
#include "game/ui/popups/SkinClaimSlot.h"

void RegisterLevelPopupTypes() {
    using engine::RegisterComponent;

    // Required comes straight after the PopupBase field and marks that one; the fields after it
    // carry no such mark. The three other popups below follow the same pattern.
    RegisterComponent<PopupScore>("PopupScore")
        .Field("PopupBase", &PopupScore::PopupBase)
        .Required()
        .Field("TxtLesson", &PopupScore::TxtLesson)
        .Field("TxtLessonTitle", &PopupScore::TxtLessonTitle)
        .Field("TxtScore", &PopupScore::TxtScore)
        .Field("ButtonTouch", &PopupScore::ButtonTouch)
        .Field("Avatar", &PopupScore::Avatar)
        .Field("AvatarSpriteList", &PopupScore::AvatarSpriteList)
        .Operation("Show", &PopupScore::Show)
        .Operation("Hide", &PopupScore::Hide);
    // A preview registers its Type and no operation, so it offers nothing to call by name.
    RegisterComponent<SkinClaimSlot>("SkinClaimSlot").Field("Type", &SkinClaimSlot::Type);
    // Claiming and hiding are callable by name; there is no Show entry here, so opening the offer
    // by name is not possible through this table.
    RegisterComponent<PopupSkinClaim>("PopupSkinClaim")
        .Field("PopupBase", &PopupSkinClaim::PopupBase)
        .Required()
        .Field("ButtonClaim", &PopupSkinClaim::ButtonClaim)
        .Field("SelectedPanel", &PopupSkinClaim::SelectedPanel)
        .Field("ButtonNoThanks", &PopupSkinClaim::ButtonNoThanks)
        .Field("TxtTitle", &PopupSkinClaim::TxtTitle)
        .Field("HideList", &PopupSkinClaim::HideList)
        .Field("Slots", &PopupSkinClaim::Slots)
        .Operation("OnClickClaim", &PopupSkinClaim::OnClickClaim)
        .Operation("Hide", &PopupSkinClaim::Hide);
    // Like the skin offer, the win popup has no Show entry. Its three click handlers and Hide are
    // the operations it exposes.
    RegisterComponent<PopupWin>("PopupWin")
        .Field("PopupBase", &PopupWin::PopupBase)
        .Required()
        .Field("TxtGoldClaim", &PopupWin::TxtGoldClaim)
        .Field("TxtTime", &PopupWin::TxtTime)
        .Field("ButtonX3", &PopupWin::ButtonX3)
        .Field("HideList", &PopupWin::HideList)
        .Field("EffectList", &PopupWin::EffectList)
        .Operation("OnClickNext", &PopupWin::OnClickNext)
        .Operation("OnClickMenu", &PopupWin::OnClickMenu)
        .Operation("OnClickX3Gold", &PopupWin::OnClickX3Gold)
        .Operation("Hide", &PopupWin::Hide);
    // Show is registered here, as it is for PopupScore, and StartRequestReview is callable by name
    // beside the click handlers.
    RegisterComponent<PopupRate>("PopupRate")
        .Field("PopupBase", &PopupRate::PopupBase)
        .Required()
        .Field("StarList", &PopupRate::StarList)
        .Field("HideList", &PopupRate::HideList)
        .Operation("Show", &PopupRate::Show)
        .Operation("OnClickStar", &PopupRate::OnClickStar)
        .Operation("OnClickExit", &PopupRate::OnClickExit)
        .Operation("Hide", &PopupRate::Hide)
        .Operation("StartRequestReview", &PopupRate::StartRequestReview);
}
