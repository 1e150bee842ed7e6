/*
 * Keeps slider, label and saved sensitivity in step: Show copies the saved value to the widgets,
 * and OnChange copies the slider back to the save.
 */
#include "game/ui/settings/SettingSensitive.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ZubSave.h"
#include "game/gameplay/avatar/SettingCallback.h"

#include <cmath>

// Widening to double before multiplying matters near halves: 0.35f is just under 0.35 and gives 3,
// where a float product would round to 3.5 and show 4.
std::string SettingSensitive::Label(float sensitivity) {
    // Ten times the value, a half going to the even neighbour (0.25 shows 2, 0.75 shows 8).
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(sensitivity) * 10.0)));
}

void SettingSensitive::Show() {
    const float saved = ZubSave::GetSensitive();
    if (engine::Text* t = TxtSensitive.Get()) t->text = Label(saved);
    if (engine::Slider* s = Slider.Get()) s->SetValueWithoutNotify(saved);
}

void SettingSensitive::OnChange() {
    engine::Slider* s = Slider.Get();
    if (!s) return;
    ZubSave::SetSensitive(s->value());
    if (engine::Text* t = TxtSensitive.Get()) t->text = Label(ZubSave::GetSensitive());
    if (IsCallback) SettingCallback::Instance()->SettingSensitiveCallback.Invoke();
}
