/*
 * Runs the program from arguments to exit code. Options are parsed before a Game exists, so a bad
 * flag or --help touches no saved data. Then come the folder check, the input script and the start
 * scene, each with its own exit code, and after them the run and the final save.
 */
#include "Game.h"
#include "Options.h"

#include "engine/core/Log.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "monster-school: %s\n%s", error.c_str(), app::Usage());
        return app::kExitBadArguments;
    }
    if (options->help) {
        std::fputs(app::Usage(), stdout);
        return app::kExitDone;
    }
    app::Game game(*options);
    // Leaves before Shutdown, which would flush a store that was not installed.
    if (game.DataFolderInUse()) return app::kExitDataFolderInUse;
    if (!game.LoadInputScript()) return app::kExitBadArguments;
    if (!game.Start()) return app::kExitContentError;
    int code = app::kExitDone;
    if (options->headless) {
        game.RunHeadless();
    } else {
        switch (game.RunWindow()) {
        case app::WindowRun::Done: break;
        case app::WindowRun::ScreenshotFailed: code = app::kExitNoWindow; break;
        case app::WindowRun::NoWindow:
            // A screenshot needs the window; anything else can still be played headless.
            if (!options->screenshot.empty()) {
                code = app::kExitNoWindow;
                break;
            }
            // Paced as the window would be: a player's run, not a test's.
            std::fprintf(stderr, "monster-school: no window could be opened; running headless at real time\n");
            {
                const app::HeadlessPace pace = app::HeadlessPace::RealTime();
                game.RunHeadless(&pace);
            }
            break;
        }
    }
    // Shutdown runs even after a failed window or screenshot, so progress is still saved. The
    // first failure keeps the exit code: a failed dump together with a failed save gives 4, not 6.
    bool saved = game.Shutdown();
    if (code == app::kExitDone && !game.dumpWritten()) code = app::kExitNoWindow;
    if (!saved && code == app::kExitDone) code = app::kExitSaveFailed;
    return code;
}
