/*
 * Turns the stored mode into a sky and two sprites, once at start and again after a press. Both
 * paths go through Change, which looks up the three lists separately, so a short list does not
 * hold back the others.
 */
#include "game/ui/hud/UI_ButtonMode.h"

#include "engine/render/RenderService.h"
#include "engine/ui/Image.h"
#include "game/data/ZubSave.h"
#include "game/foundation/SoundUtils.h"

namespace {
// Gives a pointer into the list itself, or null for an index outside it, so nothing is copied by
// the lookup.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}
} // namespace

void UI_ButtonMode::OnStart() { Change(ZubSave::GetMode()); }

void UI_ButtonMode::Change(int mode) {
    if (const engine::Material* sky = At(ModeMatList, mode)) engine::RenderSettings::SetSkybox(*sky);
    if (const std::string* sprite = At(SpriteList, mode))
        if (engine::Image* image = ButtonImage.Get()) image->sprite = *sprite;
    if (const std::string* sprite = At(IconList, mode))
        if (engine::Image* icon = Icon.Get()) icon->sprite = *sprite;
}

void UI_ButtonMode::OnPointerDown(const engine::PointerEvent&) {
    SoundUtils::Click();
    ZubSave::SetMode(ZubSave::IsNightMode());
    Change(ZubSave::GetMode());
}
