#pragma once

#include "engine/core/World.h"

#include <vector>

namespace engine {

class ContentSizeFitter;
class GameObject;
class LayoutGroup;

// The layout pass of one world's interface. It knows every enabled layout group and
// content-size fitter (an inactive object's are disabled, so they are left alone) and runs:
//   1. fitters, deepest first, so a nested list's size is known before its parent's;
//   2. groups, top down, so a group places its children inside its final rectangle.
// Ties go in enabling order. Writing a rectangle only when it changes keeps a settled tree
// untouched, so the toolkit runs the pass before every draw and every pointer hit test, and a
// scroll view runs it on its content before measuring it.
class LayoutService final : public WorldService {
public:
    explicit LayoutService(World&) {}

    static LayoutService& Of(World& world) { return world.Service<LayoutService>(); }

    void LayOut();
    // Only the groups and fitters on this object and below it.
    void LayOut(const GameObject& root);

private:
    friend class ContentSizeFitter;
    friend class LayoutGroup;

    void Run(const GameObject* root);

    std::vector<LayoutGroup*> groups_;
    std::vector<ContentSizeFitter*> fitters_;
};

} // namespace engine
