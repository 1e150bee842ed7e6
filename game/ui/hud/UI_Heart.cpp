/*
 * Keeps a heart count and redraws the icons from it after a change.
 */
#include "game/ui/hud/UI_Heart.h"

#include "engine/core/GameObject.h"

#include <algorithm>

void UI_Heart::OnStart() { _totalHeart = static_cast<int>(HeartList.size()); }

void UI_Heart::UpdateHeart(int delta) {
    const int count = static_cast<int>(HeartList.size());
    // The sum is widened so a large delta cannot overflow: with 10 icons, 4 hearts plus 10 give
    // 14, cut to 10.
    const long long next = static_cast<long long>(_totalHeart) + delta;
    _totalHeart = static_cast<int>(std::clamp<long long>(next, 0, count));
    for (auto& heart : HeartList)
        if (engine::GameObject* h = heart.Get()) h->SetActive(false);
    for (int i = 0; i < _totalHeart; ++i)
        if (engine::GameObject* h = HeartList[static_cast<std::size_t>(i)].Get()) h->SetActive(true);
}
