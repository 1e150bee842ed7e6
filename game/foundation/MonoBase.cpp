/*
 * Saves the transform and starting placement in OnWake for the resets to write back; until OnWake
 * has run, trans is null and no reset may be called.
 */
#include "game/foundation/MonoBase.h"

#include "engine/core/GameObject.h"

namespace Quillon {

void MonoBase::OnWake() {
    trans = &transform();
    BeginPosition = trans->position();
    BeginLocalPosition = trans->localPosition();
    BeginScale = trans->localScale();
}

void MonoBase::SetActive(bool status) { gameObject().SetActive(status); }

void MonoBase::ResetPositionToBegin() { trans->SetPosition(BeginPosition); }
void MonoBase::ResetLocalPositionToBegin() { trans->SetLocalPosition(BeginLocalPosition); }
void MonoBase::ResetScale() { trans->SetLocalScale(BeginScale); }

} // namespace Quillon
