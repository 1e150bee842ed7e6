/*
 * Breaks a bridge pane by switching its rigidbody from kinematic to simulated. That flag is also
 * the pane's only record of being broken.
 */
#include "game/gameplay/enemies/ItemSquidGlass.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/ContentCheck.h"
#include "game/foundation/SoundUtils.h"

void ItemSquidGlass::OnStart() {
    _rigid = gameObject().GetComponent<engine::Rigidbody>();
    ContentCheck::Require(*this, _rigid.Get() != nullptr, "no rigidbody on the pane");
}

void ItemSquidGlass::OnCollideBegin(const engine::Contact& contact) {
    if (!IsDrop || !contact.gameObject || !contact.gameObject->CompareTag("Player")) return;
    Drop();
}

void ItemSquidGlass::Drop() {
    engine::Rigidbody* rigid = _rigid.Get();
    // Once the flag is cleared, further contacts stop here, so the sounds and HideRoutine start
    // once per fall. ResetDrop sets it again, which lets the pane break anew.
    if (!rigid || !rigid->isKinematic) return;
    rigid->isKinematic = false;
    SoundUtils::GlassBreak();
    SoundUtils::WhatThe();
    StartRoutine("HideRoutine", HideRoutine());
}

engine::Routine ItemSquidGlass::HideRoutine() {
    co_await engine::WaitSeconds(HideDelay);
    SetActive(false);
}

void ItemSquidGlass::ResetDrop() {
    // Held again before it is moved, so physics no longer drives the pane when its position and
    // rotation are restored.
    if (engine::Rigidbody* rigid = _rigid.Get()) rigid->isKinematic = true;
    ResetLocalPositionToBegin();
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
