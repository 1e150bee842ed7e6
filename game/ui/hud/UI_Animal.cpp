/*
 * Show clears the whole list before it checks the id, so a bad id still removes the model shown
 * before.
 */
#include "game/ui/hud/UI_Animal.h"

#include "engine/core/GameObject.h"

void UI_Animal::Show(int id) {
    for (const auto& ref : AnimalList)
        if (engine::GameObject* model = ref.Get()) model->SetActive(false);
    if (id < 0 || static_cast<std::size_t>(id) >= AnimalList.size()) return;
    if (engine::GameObject* model = AnimalList[static_cast<std::size_t>(id)].Get()) model->SetActive(true);
}
