#pragma once

// Registers the heads-up controls with the content loader.
void RegisterHudTypes();
