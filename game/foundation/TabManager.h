#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

class TabButton;

// A tab group: one page visible at a time, the open page's header marked. Opens tab 0
// before its first frame.
class TabManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ContentList;  // the pages, in tab order
    std::vector<engine::Ref<TabButton>> TabButtonList;         // the headers, in tab order

    // An index outside the header list is refused with a warning.
    void ActiveTab(int index);
    // Every page off, then every header unmarked, each in list order.
    void HideContent();

    void OnStart() override;
};
