#pragma once

// Registers the combat's component types with the content loader: the gun and its effects,
// the fight enemies and their probes, the zombie lesson and the fight level.
void RegisterCombatTypes();
