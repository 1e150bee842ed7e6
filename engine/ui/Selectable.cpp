/*
 * Passes the object of a new control or mask to RequireRectTransform, and looks a control's
 * rectangle up on each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Selectable::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Selectable::OnCreate() { RequireRectTransform(gameObject()); }

void RectMask::OnCreate() { RequireRectTransform(gameObject()); }

} // namespace engine
