#pragma once

// Registers the level items and the booster buttons.
void RegisterItemTypes();
