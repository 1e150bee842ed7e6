#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The objective panels' pointing hand, switched on or off.
namespace HandHint {
inline void Set(const engine::Ref<engine::GameObject>& hand, bool on) {
    if (engine::GameObject* o = hand.Get()) o->SetActive(on);
}
} // namespace HandHint
