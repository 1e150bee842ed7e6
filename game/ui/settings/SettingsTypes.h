#pragma once

// Registers the settings rows, the settings popup and the pause popup with the content loader.
void RegisterSettingsTypes();
