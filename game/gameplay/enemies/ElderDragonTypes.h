#pragma once

// Registers the elder-dragon level's component types with the content loader: the level root,
// the dragon and its fireball, the water pickups and the egg, the victory card and the menu's
// elder gate.
void RegisterElderDragonTypes();
