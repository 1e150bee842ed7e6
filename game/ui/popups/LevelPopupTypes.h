#pragma once

// Registers the end-of-level popups: the score card, the skin offer and its previews, the win
// popup, the rating popup.
void RegisterLevelPopupTypes();
