/*
 * Switches tabs by clearing the whole group and then letting the chosen header open its own page.
 */
#include "game/foundation/TabManager.h"

#include "engine/core/Log.h"
#include "game/foundation/TabButton.h"

#include <string>

void TabManager::ActiveTab(int index) {
    if (index < 0 || index >= static_cast<int>(TabButtonList.size())) {
        engine::Log::Warning("TabManager on \"" + gameObject().name() + "\" has no tab " + std::to_string(index));
        return;
    }
    // Clearing here covers a button that found no manager and an empty slot in the list; the
    // latter leaves all listed pages closed.
    HideContent();
    if (TabButton* button = TabButtonList[static_cast<std::size_t>(index)].Get()) button->Set();
}

void TabManager::HideContent() {
    for (auto& page : ContentList)
        if (engine::GameObject* o = page.Get()) o->SetActive(false);
    for (auto& header : TabButtonList)
        if (TabButton* button = header.Get()) button->DeActiveTab();
}

void TabManager::OnStart() { ActiveTab(0); }
