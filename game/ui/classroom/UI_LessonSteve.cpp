/*
 * Swaps the hero panel with the monster's side panel: each one's Show calls the other's Hide, and
 * neither Hide calls back, so the swap cannot loop.
 */
#include "game/ui/classroom/UI_LessonSteve.h"

#include "engine/core/GameObject.h"
#include "game/ui/classroom/UI_LessonStats.h"

void UI_LessonSteve::Show() {
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
    UI_LessonStats::Instance()->Hide();
}

void UI_LessonSteve::Hide() {
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}
