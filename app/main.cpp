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
    if (!options->headless) {
        std::fprintf(stderr, "monster-school: this build has no window yet; running headless\n");
        options->headless = true;
    }
    app::Game game(*options);
    if (!game.LoadInputScript()) return app::kExitBadArguments;
    if (!game.Start()) return app::kExitContentError;
    game.RunHeadless();
    game.Shutdown();
    return app::kExitDone;
}
