/*
 * Passes a press on to the lesson popup, ignoring its position.
 */
#include "game/ui/hud/UI_ButtonClassroom.h"

#include "game/ui/popups/PopupChooseLesson.h"

void UI_ButtonClassroom::OnPointerDown(const engine::PointerEvent&) { PopupChooseLesson::Instance()->Show(); }
