#pragma once

#include "Options.h"

#include <memory>
#include <string>

namespace engine {
class World;
}

namespace app {

enum ExitCode { kExitDone = 0, kExitBadArguments = 2, kExitContentError = 3 };

// Wires a world with every component type, the content folder and the saved game, and runs it.
class Game {
public:
    explicit Game(Options options);
    ~Game();

    // Loads the start scene; false (with the reason logged) when the content is bad.
    bool Start();
    // Runs headless at a fixed step until --seconds of game time have passed or the game quits.
    void RunHeadless();
    // Flushes what is unsaved.
    void Shutdown();

    engine::World& world() { return *world_; }

private:
    Options options_;
    std::unique_ptr<engine::World> world_;
    std::string startScene_;
};

} // namespace app
