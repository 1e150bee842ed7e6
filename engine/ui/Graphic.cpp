/*
 * Requests the element's RectTransform on creation and looks it up on each call, without caching
 * it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::OnCreate() { RequireRectTransform(gameObject()); }

} // namespace engine
