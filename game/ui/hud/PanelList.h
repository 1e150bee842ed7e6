#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

// The hint and objective panels' shared rule: every panel of the list off, in list order, then
// the one at the index on (none for an index outside the list).
namespace PanelList {
inline void HideAll(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& panel : list)
        if (engine::GameObject* o = panel.Get()) o->SetActive(false);
}
inline void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    HideAll(list);
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        if (engine::GameObject* o = list[static_cast<std::size_t>(index)].Get()) o->SetActive(true);
}
} // namespace PanelList
