#pragma once

// Class-level flags that carry one request from a level scene into the menu.
struct GameContext {
    // Set by the pause popup's market button; the menu opens the hero skin popup once and clears it.
    static inline bool IsOpenSkin = false;
    static inline bool IsSplashScreen = false;
};
