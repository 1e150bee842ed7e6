#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class GameObject;
}

// The first lesson's tutorial panel: shown at the start of lesson 0 with monster 0 until its
// button closes it; elsewhere it keeps its authored state.
class UI_Tutorial : public Quillon::SingletonGame<UI_Tutorial> {
public:
    engine::Ref<engine::GameObject> Panel;

    void OnStart() override;
    void OnClickHide();
};
