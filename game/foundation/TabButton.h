#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

#include <string>

class TabManager;

// A tab header: a click opens its page and marks the header with the active sprite.
class TabButton : public engine::Component, public engine::PointerClickHandler {
public:
    engine::Ref<engine::Image> TabImage;
    std::string TabActiveSprite;
    std::string TabDeActiveSprite;
    engine::Ref<engine::GameObject> TabContent;

    void Set();
    void DeActiveTab();

    void OnCreate() override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

private:
    engine::Ref<TabManager> _tabManager;  // on this object or a parent
};
