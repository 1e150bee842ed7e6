/*
 * Holds the label and arrow arithmetic shared by the list rows.
 */
#include "game/ui/settings/SettingBase.h"

#include "engine/ui/Text.h"

#include <algorithm>

void SettingBase::ShowEntry(engine::Text* text, const std::vector<std::string>& list, int index) {
    if (!text) return;
    text->text = index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : "";
}

// The count becomes int before the subtraction, so an empty list gives last = -1 and the step
// returns 0. With 2 entries, 1 goes to 0.
int SettingBase::Next(int index, std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    return index + 1 > last ? 0 : index + 1;
}

int SettingBase::Prev(int index, std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    return index - 1 < 0 ? std::max(last, 0) : index - 1;
}
