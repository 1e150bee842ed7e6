/*
 * Describes the popup components to the type registry: each chain gives a component's name, then
 * the members that can be filled in as fields and the methods that can be called as operations.
 * The strings are the lookup keys, so renaming a C++ member leaves them unchanged, while editing a
 * string changes what authored data has to say.
 */
#include "game/ui/popups/PopupTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/ChooseLessonSlot.h"
#include "game/ui/popups/ChooseMonsterSlot.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupChooseLesson.h"
#include "game/ui/popups/PopupChooseMonster.h"
#include "game/ui/popups/PopupConfirm.h"

void RegisterPopupTypes() {
    using engine::RegisterComponent;

    // Exit is registered as an operation of its own beside Hide, so a button can be wired to
    // either one. Stats goes through the TweenStats codec, which fails unless both From and To are
    // given.
    RegisterComponent<PopupBase>("PopupBase")
        .Field("PanelMain", &PopupBase::PanelMain)
        .Required()
        .Field("Fade", &PopupBase::Fade)
        .Field("FadeValue", &PopupBase::FadeValue)
        .Field("TweenType", &PopupBase::TweenType)
        .Field("Time", &PopupBase::Time)
        .Field("Stats", &PopupBase::Stats)
        .Field("CurveShow", &PopupBase::CurveShow)
        .Field("CurveHide", &PopupBase::CurveHide)
        .Operation("Show", &PopupBase::Show)
        .Operation("Hide", &PopupBase::Hide)
        .Operation("Exit", &PopupBase::Exit);
    // Yes, No and Exit are three separate operations, so leaving the box need not count as an
    // answer.
    RegisterComponent<PopupConfirm>("PopupConfirm")
        .Field("PopupBase", &PopupConfirm::PopupBase)
        .Required()
        .Field("TxtMessage", &PopupConfirm::TxtMessage)
        .Field("TxtTitle", &PopupConfirm::TxtTitle)
        .Field("TxtNo", &PopupConfirm::TxtNo)
        .Field("TxtYes", &PopupConfirm::TxtYes)
        .Field("ButtonYes", &PopupConfirm::ButtonYes)
        .Field("ButtonNo", &PopupConfirm::ButtonNo)
        .Operation("OnClickYes", &PopupConfirm::OnClickYes)
        .Operation("OnClickNo", &PopupConfirm::OnClickNo)
        .Operation("OnClickExit", &PopupConfirm::OnClickExit);
    RegisterComponent<PopupChooseLesson>("PopupChooseLesson")
        .Field("PopupBase", &PopupChooseLesson::PopupBase)
        .Required()
        .Operation("Show", &PopupChooseLesson::Show)
        .Operation("Hide", &PopupChooseLesson::Hide);
    // LessonId is data on each slot, so one component type serves every lesson button.
    RegisterComponent<ChooseLessonSlot>("ChooseLessonSlot")
        .Field("LessonId", &ChooseLessonSlot::LessonId)
        .Operation("OnClick", &ChooseLessonSlot::OnClick);
    // InitSlots is exposed beside Show, so the cards can be refreshed without opening the popup
    // again.
    RegisterComponent<PopupChooseMonster>("PopupChooseMonster")
        .Field("PopupBase", &PopupChooseMonster::PopupBase)
        .Required()
        .Field("Slots", &PopupChooseMonster::Slots)
        .Operation("Show", &PopupChooseMonster::Show)
        .Operation("InitSlots", &PopupChooseMonster::InitSlots)
        .Operation("Hide", &PopupChooseMonster::Hide);
    // The key is spelled monsterId with a small first letter, matching the member, unlike LessonId
    // above.
    RegisterComponent<ChooseMonsterSlot>("ChooseMonsterSlot")
        .Field("monsterId", &ChooseMonsterSlot::monsterId)
        .Operation("Init", &ChooseMonsterSlot::Init)
        .Operation("OnClickPlay", &ChooseMonsterSlot::OnClickPlay);
}
