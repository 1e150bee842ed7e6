/*
 * Opens a tab by having the manager switch off its listed pages and reset its headers first, then
 * turning on this button's own page and active sprite; the other order would undo both.
 */
#include "game/foundation/TabButton.h"

#include "game/foundation/TabManager.h"

void TabButton::OnCreate() { _tabManager = gameObject().GetComponentInParent<TabManager>(); }

void TabButton::OnPointerClick(const engine::PointerEvent&) { Set(); }

void TabButton::Set() {
    if (TabManager* manager = _tabManager.Get()) manager->HideContent();
    if (engine::GameObject* page = TabContent.Get()) page->SetActive(true);
    if (engine::Image* image = TabImage.Get()) image->sprite = TabActiveSprite;
}

void TabButton::DeActiveTab() {
    if (engine::Image* image = TabImage.Get()) image->sprite = TabDeActiveSprite;
}
