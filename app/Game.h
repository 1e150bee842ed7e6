#pragma once

#include "Options.h"

#include "engine/core/Ticks.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DataFolderLock;
class InputScriptPlayer;
class World;
namespace sdk {
class SimulatedSdks;
}
} // namespace engine

namespace app {

enum ExitCode {
    kExitDone = 0,
    kExitBadArguments = 2,
    kExitContentError = 3,
    kExitNoWindow = 4,
    kExitDataFolderInUse = 5, // another game holds the data folder
    kExitSaveFailed = 6,      // the run's last save failed: what changed since the last good one is lost
};

enum class WindowRun { Done, NoWindow, ScreenshotFailed };

// How a headless run keeps up with real time: `now` reads a clock in seconds and `wait` waits
// that many seconds.
struct HeadlessPace {
    std::function<double()> now;
    std::function<void(double)> wait;

    // The machine's steady clock.
    static HeadlessPace RealTime();
};

// Wires a world with every component type, the content folder and the saved game, and runs it.
class Game {
public:
    explicit Game(Options options);
    ~Game();

    // Loads the input script, if any; false (with the reason logged) when it cannot be read.
    bool LoadInputScript();
    // Loads the start scene; false (with the reason logged) when the content is bad.
    bool Start();
    // Runs headless at a fixed step until --seconds of game time have passed or the game quits:
    // as fast as the machine allows, or at the target frame rate when paced. A run paused by
    // hand with no input left to resume it ends there.
    void RunHeadless(const HeadlessPace* pace = nullptr);
    // Opens the window and plays until it is closed, the game quits, --seconds have passed or
    // the --screenshot is written. NoWindow (with the reason logged) when no window opens:
    // no display, or no OpenGL 3.3.
    WindowRun RunWindow();
    // True when another game holds the data folder (logged): this one must not start.
    bool DataFolderInUse() const;
    // Flushes what is unsaved; false (logged) when that last save failed.
    bool Shutdown();

    engine::World& world() { return *world_; }
    engine::sdk::SimulatedSdks& sdks() { return *sdks_; }
    // One frame: the SDKs' real clock first (it runs while the application is paused), then the world.
    void Step(engine::Ticks realStep);
    // False when a --dump-ui was asked for and could not be written, or the run ended first.
    bool dumpWritten() const { return dumpOk_ && !dumpPending_; }

private:
    Options options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::sdk::SimulatedSdks> sdks_;
    std::unique_ptr<engine::InputScriptPlayer> script_;
    std::unique_ptr<engine::DataFolderLock> folderLock_; // held for the whole run
    std::string startScene_;
    bool dumpPending_ = false;
    bool dumpOk_ = true;

    void DumpUiIfDue();
};

} // namespace app
