/*
 * Plays a figure's animations by state name and switches its eye highlight, for good or for a set
 * time.
 */
#include "game/ui/slots/MonsterSlot.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void MonsterSlot::OnEnabled() {
    // Until this has run, _anim is empty and Die and Idle do nothing.
    _anim = gameObject().GetComponent<engine::Animator>();
    if (IsShowEye) ShowEye(0.0f);
}

void MonsterSlot::ShowEye(float time) {
    if (engine::GameObject* eye = Eye.Get()) eye->SetActive(true);
    if (time > 0.0f) Invoke("HideEye", time, [this] { HideEye(); });
}

void MonsterSlot::HideEye() {
    if (engine::GameObject* eye = Eye.Get()) eye->SetActive(false);
}

void MonsterSlot::Die() {
    if (engine::Animator* anim = _anim.Get()) anim->Play("Die");
}

void MonsterSlot::Idle() {
    if (engine::Animator* anim = _anim.Get()) anim->Play("Idle");
}
