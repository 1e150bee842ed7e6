#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The longest --seconds or --at a run takes: about 115 days.
inline constexpr double kMaxSeconds = 1e7;

struct Options {
    bool headless = false;
    std::string dataDir;       // empty: the user's data directory
    std::string contentDir;    // empty: the source tree's content/
    std::optional<double> seconds;
    std::string inputScript;
    std::string screenshot;
    std::optional<double> screenshotAt;  // --at: when the screenshot and the dump are taken
    std::string dumpUi;        // --dump-ui: where the widget-tree dump of the frame at --at goes
    std::string scene;         // empty: the start scene of content/settings.json
    bool help = false;
};

// Parses the command line. On a bad flag, gives none and says why in error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

const char* Usage();

// Where saves live by default: $XDG_DATA_HOME/monster-school, else ~/.local/share/monster-school.
std::string DefaultDataDir();

} // namespace app
