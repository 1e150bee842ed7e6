#pragma once

// Registers the watching enemies (the doll and its runners, the glass panes, the patrol guard,
// Siren Head) and the roots of the two squid-game lessons with the content loader.
void RegisterEnemyTypes();
