/*
 * Runs one layout pass over the components that registered themselves in the two lists. Each run
 * picks the live, enabled ones under the root, pairs them with their depth in the hierarchy and
 * sorts by it, fitters before groups.
 */
#include "engine/ui/LayoutService.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

// Counts the ancestors, so an object without a parent has depth 0.
int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// The root counts as within itself, and a null root takes in every object.
bool Within(const GameObject& object, const GameObject* root) {
    if (!root) return true;
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The live ones under the root, with their depths, in enabling order.
template <class T>
std::vector<std::pair<int, T*>> Pick(const std::vector<T*>& all, const GameObject* root) {
    std::vector<std::pair<int, T*>> out;
    for (T* c : all)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && Within(c->gameObject(), root)) out.emplace_back(Depth(c->gameObject()), c);
    return out;
}

} // namespace

void LayoutService::LayOut() { Run(nullptr); }
void LayoutService::LayOut(const GameObject& root) { Run(&root); }

void LayoutService::Run(const GameObject* root) {
    if (groups_.empty() && fitters_.empty()) return;
    auto fitters = Pick(fitters_, root);
    // Depths 1, 3, 2 run as 3, 2, 1. The sort has to be stable to keep equal depths in enabling
    // order.
    std::stable_sort(fitters.begin(), fitters.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, fitter] : fitters) fitter->SetLayout();
    // Groups are picked only after the fitters have run, so a group that a fitter's work disables
    // is left out.
    auto groups = Pick(groups_, root);
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, group] : groups) group->SetLayout();
}

} // namespace engine
