/*
 * Turns the command line into an Options value, or into one error text for the first thing wrong.
 * Each flag is read in turn, with small helpers taking and checking its value, and rules between
 * flags are checked once all are known. Game relies on those rules, as it reads the --at time
 * without testing for it. The usage text and the default save folder are here too.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "1.5" passes, while "5s" stops at the s and an empty text
    // fails to parse. The finite test is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// Prints without decimals or an exponent, so the limit of 1e7 reads as 10000000 in the message.
std::string WholeSeconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}
} // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the argument after the flag and moves i onto it, so the loop's own increment then
        // steps past the value. The flag reference was bound before that and still names the flag
        // in later messages.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = flag + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        auto seconds = [&](std::optional<double>& out) {
            const std::string* v = value("a number of seconds");
            if (!v) return false;
            out = ParseSeconds(*v);
            if (!out) {
                error = flag + ": \"" + *v + "\" is not a number of seconds";
                return false;
            }
            // Far above any run, and below where game ticks would overflow into "no limit".
            if (*out > kMaxSeconds) {
                error = flag + ": " + *v + " seconds is more than the most a run can last (" + WholeSeconds(kMaxSeconds) + ")";
                out.reset();
                return false;
            }
            return true;
        };
        auto text = [&](std::string& out, const char* what) {
            const std::string* v = value(what);
            if (!v) return false;
            // An empty value is refused because an empty string in Options means the flag was not
            // given.
            if (v->empty()) {
                error = flag + " needs " + what;
                return false;
            }
            out = *v;
            return true;
        };
        // Parsing stops at the first bad flag, so --help followed by an unknown flag is an error.
        // A repeated flag overwrites the earlier value: --seconds 3 --seconds 5 leaves 5.
        bool ok = true;
        if (flag == "--headless") o.headless = true;
        else if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--data-dir") ok = text(o.dataDir, "a folder");
        else if (flag == "--content") ok = text(o.contentDir, "a folder");
        else if (flag == "--seconds") ok = seconds(o.seconds);
        else if (flag == "--input") ok = text(o.inputScript, "a file");
        else if (flag == "--screenshot") ok = text(o.screenshot, "a PNG file");
        else if (flag == "--at") ok = seconds(o.screenshotAt);
        else if (flag == "--dump-ui") ok = text(o.dumpUi, "a file");
        else if (flag == "--scene") ok = text(o.scene, "a scene name");
        else {
            error = "unknown flag \"" + flag + "\"";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    // These checks wait until the loop is done, so --at may stand before or after the flag it
    // belongs to.
    if (!o.screenshot.empty() && !o.screenshotAt) {
        error = "--screenshot needs --at SECONDS";
        return std::nullopt;
    }
    if (!o.dumpUi.empty() && !o.screenshotAt) {
        error = "--dump-ui needs --at SECONDS";
        return std::nullopt;
    }
    if (o.screenshotAt && o.screenshot.empty() && o.dumpUi.empty()) {
        error = "--at is only used with --screenshot FILE or --dump-ui FILE";
        return std::nullopt;
    }
    // Only the screenshot is refused here; --dump-ui works headless, as it needs no picture.
    if (!o.screenshot.empty() && o.headless) {
        error = "--screenshot needs a window; leave out --headless";
        return std::nullopt;
    }
    return o;
}

const char* Usage() {
    return "usage: monster-school [--headless] [--data-dir DIR] [--content DIR] [--seconds S]\n"
           "                      [--input FILE] [--screenshot FILE --at S] [--dump-ui FILE --at S]\n"
           "                      [--scene NAME]\n"
           "  --headless          run without a window, at a fixed step, as fast as possible\n"
           "  --data-dir DIR      where the saved game lives\n"
           "  --content DIR       the content folder (scenes, templates, settings)\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --input FILE        play a scripted input timeline\n"
           "  --screenshot FILE   write a PNG of the frame at --at S seconds, then exit (window only)\n"
           "  --dump-ui FILE      write the widget tree of the frame at --at S seconds, then exit\n"
           "  --scene NAME        start in this scene instead of the start scene\n"
           "exit codes: 0 done, 2 bad arguments, 3 content error, 4 no window, or the screenshot or dump failed\n";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
    // /data/monster-school. With neither variable usable, the folder is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/monster-school";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/monster-school";
    return "monster-school-data";
}

} // namespace app
