#pragma once

#include "game/foundation/MonoBase.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

// A row of the settings popup. Each row writes its value to the preferences at once and reads
// its label back from them; a row with IsCallback also tells the running level through the
// settings hub.
class SettingBase : public Quillon::MonoBase {
public:
    bool IsCallback = false;

    // Refreshes the row from its saved value.
    virtual void Show() = 0;

protected:
    // The list entry for a saved index; a stored value past the list shows nothing and stays stored.
    static void ShowEntry(engine::Text* text, const std::vector<std::string>& list, int index);
    // The arrows' steps, wrapping round a list of `count` entries.
    static int Next(int index, std::size_t count);
    static int Prev(int index, std::size_t count);
};
