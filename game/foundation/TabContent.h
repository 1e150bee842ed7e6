#pragma once

#include "game/foundation/MonoBase.h"

// A tab page that fills itself each time it opens.
class TabContent : public Quillon::MonoBase {
public:
    void OnEnabled() override {
        MonoBase::OnEnabled();
        ShowContent();
    }
    virtual void ShowContent() = 0;
};
