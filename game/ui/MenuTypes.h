#pragma once

// Registers the menu's reward and collection popups, their cards and rows, and the menu
// widgets they reach (the gold counter, the hero preview, the pet and the classroom models).
void RegisterMenuTypes();
