#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

// The menu's pet: one model per pet id, in id order, of which only the equipped one shows.
class UI_Animal : public Quillon::SingletonGame<UI_Animal> {
public:
    std::vector<engine::Ref<engine::GameObject>> AnimalList;

    // Shows only the model at index `id`; an id without a model leaves none on show.
    void Show(int id);
};
