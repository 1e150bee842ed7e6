/*
 * Opening the panel and writing its text are independent calls: an update does not open the panel,
 * and the caller supplies the finished text.
 */
#include "game/ui/hud/UI_ZombieApocalypseCount.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void UI_ZombieApocalypseCount::Show() {
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void UI_ZombieApocalypseCount::UpdateZombie(const std::string& text) {
    if (engine::Text* t = TxtNumberZombie.Get()) t->text = text;
}
