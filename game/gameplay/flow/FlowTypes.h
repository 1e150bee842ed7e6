#pragma once

// Registers the scene-flow component types (splash, loading, menu and level managers).
void RegisterFlowTypes();
