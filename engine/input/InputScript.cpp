/*
 * Turns script text into a list of timed actions and plays them into a world. Parse cuts the text
 * into lines, Tokenize cuts a line into words, and ParseAction checks them and builds one action;
 * a LineError thrown below Parse ends there as a message with the line number. The player walks
 * the finished list with an index that only moves forward, which works because Parse refuses times
 * that go back. The object handler and the route are shared by all players and looked up at each
 * use, so they may be installed after a player is made.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// The quotes are stripped from the text, so the flag is what tells "5" in quotes from the number
// 5. An empty quoted name still makes a token.
struct Token {
    std::string text;
    bool quoted = false;
};

// Does not derive from std::exception, so only a handler naming this type catches it; code that
// throws it has to run inside the try block in Parse.
class LineError {
public:
    explicit LineError(std::string what) : what_(std::move(what)) {}
    const std::string& what() const { return what_; }

private:
    std::string what_;
};

// Splits one line: 2.0 click "Play \"A\"" # go gives the three tokens 2.0, click and Play "A". A
// blank or comment line gives none.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // Counting the carriage return as a blank lets files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash; before anything else it
                // stays in the name as written.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) q = line[i++];
                t.text += q;
            }
            if (!closed) throw LineError("a quoted name is not closed");
            tokens.push_back(std::move(t));
        } else {
            Token t;
            // A "#" ends a word even without a space before it, so a name that contains one needs
            // quotes.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
                if (line[i] == '"') throw LineError("a quote inside a word");
                t.text += line[i++];
            }
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

double Number(const Token& t, const char* what) {
    double value = 0.0;
    const char* end = t.text.data() + t.text.size();
    auto [ptr, ec] = std::from_chars(t.text.data(), end, value);
    // from_chars stops at the first character that doesn't fit, so the pointer check is what
    // refuses "1.5s". It also accepts "inf" and "nan", hence the check for a finite value.
    if (t.quoted || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw LineError(std::string(what) + " \"" + t.text + "\" is not a number");
    return value;
}

// The count includes the time and the verb. This has to run before the tokens after the verb are
// read by index, unless their presence was tested already.
void Expect(const std::vector<Token>& tokens, std::size_t count, const char* form) {
    if (tokens.size() != count) throw LineError(std::string("expected \"") + form + "\"");
}

// Needs at least one token, which Parse ensures by skipping empty lines. Fields that the verb
// doesn't use keep their defaults.
InputAction ParseAction(const std::vector<Token>& tokens) {
    InputAction a;
    double seconds = Number(tokens[0], "the time");
    if (seconds < 0.0 || seconds > 1e9) throw LineError("the time must be between 0 and 1e9 seconds");
    a.time = TicksFromSeconds(seconds);
    if (tokens.size() < 2 || tokens[1].quoted) throw LineError("expected an action after the time");
    const std::string& verb = tokens[1].text;
    if (verb == "key") {
        Expect(tokens, 4, "<time> key down|up <key>");
        if (tokens[2].text != "down" && tokens[2].text != "up") throw LineError("a key goes \"down\" or \"up\"");
        auto key = KeyFromName(tokens[3].text);
        if (!key) throw LineError("unknown key \"" + tokens[3].text + "\"");
        a.kind = InputAction::Kind::Key;
        a.down = tokens[2].text == "down";
        a.key = *key;
    } else if (verb == "mouse") {
        // "at" is looked for before the count is checked, so that a move with a missing coordinate
        // is told the form of a move. The size test comes first because "mouse" alone has no third
        // token.
        if (tokens.size() >= 3 && tokens[2].text == "at") {
            Expect(tokens, 5, "<time> mouse at <x> <y>");
            a.kind = InputAction::Kind::MouseMove;
            a.value = {static_cast<float>(Number(tokens[3], "x")), static_cast<float>(Number(tokens[4], "y"))};
        } else {
            Expect(tokens, 4, "<time> mouse down|up <button> or <time> mouse at <x> <y>");
            if (tokens[2].text != "down" && tokens[2].text != "up") throw LineError("a mouse button goes \"down\" or \"up\"");
            auto button = MouseButtonFromName(tokens[3].text);
            if (!button) throw LineError("unknown mouse button \"" + tokens[3].text + "\" (left, right or middle)");
            a.kind = InputAction::Kind::MouseButton;
            a.down = tokens[2].text == "down";
            a.button = *button;
        }
    } else if (verb == "stick") {
        Expect(tokens, 5, "<time> stick left|right <x> <y>");
        if (tokens[2].text != "left" && tokens[2].text != "right") throw LineError("the stick is \"left\" or \"right\"");
        a.kind = InputAction::Kind::Stick;
        a.rightStick = tokens[2].text == "right";
        a.value = {static_cast<float>(Number(tokens[3], "x")), static_cast<float>(Number(tokens[4], "y"))};
        // Out-of-range values are refused here, while the device itself would quietly clamp them.
        // Both limits are allowed.
        if (std::abs(a.value.x) > 1.0f || std::abs(a.value.y) > 1.0f)
            throw LineError("stick values lie between -1 and 1");
    } else if (verb == "click" || verb == "press" || verb == "release") {
        Expect(tokens, 3, "<time> click|press|release <object name>");
        if (tokens[2].text.empty()) throw LineError("the object name is empty");
        a.kind = InputAction::Kind::Object;
        a.pointer = verb == "click" ? PointerAction::Click : verb == "press" ? PointerAction::Press : PointerAction::Release;
        a.object = tokens[2].text;
    } else if (verb == "quit") {
        Expect(tokens, 2, "<time> quit");
        a.kind = InputAction::Kind::Quit;
    } else {
        throw LineError("unknown action \"" + verb + "\" (key, mouse, stick, click, press, release or quit)");
    }
    return a;
}

// A static inside a function is built on first use, so the handler can be installed during
// start-up whatever the order of other statics. It is empty until then.
InputScriptPlayer::ObjectHandler& Handler() {
    static InputScriptPlayer::ObjectHandler handler;
    return handler;
}

InputScriptPlayer::Route& PlayerRoute() {
    static InputScriptPlayer::Route route;
    return route;
}

const char* PointerVerb(PointerAction action) {
    switch (action) {
    case PointerAction::Click: return "click";
    case PointerAction::Press: return "press";
    case PointerAction::Release: return "release";
    }
    return "?";
}

} // namespace

// All or nothing: the first bad line drops the actions read so far. On success the error string is
// left as it was.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    int lineNumber = 0;
    Ticks last = 0;
    std::size_t start = 0;
    // With "a\nb" (size 3) the start goes 0, 2, 4 and the loop ends after two lines. The "<=" also
    // lets empty text through as one blank line, which gives a script without actions.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        try {
            std::vector<Token> tokens = Tokenize(line);
            if (tokens.empty()) continue;
            InputAction action = ParseAction(tokens);
            // Equal times pass and keep their file order. The comparison is made in ticks, after
            // the conversion from seconds.
            if (action.time < last) throw LineError("the time goes back from the line before");
            last = action.time;
            action.line = lineNumber;
            script.actions.push_back(std::move(action));
        } catch (const LineError& e) {
            error = "line " + std::to_string(lineNumber) + ": " + e.what();
            return std::nullopt;
        }
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    // A folder opens like a file and reads as nothing, which would pass for an empty script.
    std::error_code ec;
    // The overload with an error code doesn't throw on a failed query; it returns false, and fopen
    // below then reports the reason.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read input script " + path + ": it is a folder";
        return std::nullopt;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot read input script " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    // Saved before fclose, which may change errno.
    const int readErrno = errno;
    std::fclose(file);
    if (failed) {
        error = "cannot read input script " + path + ": " + std::strerror(readErrno);
        return std::nullopt;
    }
    auto script = Parse(text, error);
    if (!script) error = path + ": " + error;
    return script;
}

// Replaces the handler for every player at once; an empty function takes it out again, since Apply
// tests before calling.
void InputScriptPlayer::SetObjectHandler(ObjectHandler handler) { Handler() = std::move(handler); }
void InputScriptPlayer::SetRoute(Route route) { PlayerRoute() = std::move(route); }

// In a world already 5 seconds old, lines timed up to 5.0 are due at the first step. The world is
// held by reference and must outlive the player.
InputScriptPlayer::InputScriptPlayer(World& world, InputScript script)
    : world_(world), script_(std::move(script)), clock_(world.time().unscaledTime) {
    InputService::Of(world_);  // made now, between frames, so its frame stamps are right from the start
}

// The actions go first so that the input service stamps them for the frame run right after.
void InputScriptPlayer::Step(Ticks realStep) {
    Advance(realStep);
    world_.Step(realStep);
}

void InputScriptPlayer::Advance(Ticks realStep) {
    const Route& route = PlayerRoute();
    // Read before the actions are applied, so an action that ends the pause here lets the clock
    // move only from the next call. A negative step counts as zero, so the clock never goes back.
    const bool running = !world_.applicationPaused() || (route.canEndPause && route.canEndPause(world_));
    if (running) clock_ += std::max<Ticks>(realStep, 0);
    ApplyDue(clock_);
}

// The index moves on before Apply runs, so an action that throws is not tried again. At 3.30 s,
// lines at 3.25 and 3.30 are both applied before the same frame.
void InputScriptPlayer::ApplyDue(Ticks time) {
    while (next_ < script_.actions.size() && script_.actions[next_].time <= time) Apply(script_.actions[next_++]);
}

void InputScriptPlayer::Apply(const InputAction& a) {
    InputService& input = InputService::Of(world_);
    const bool event = a.kind == InputAction::Kind::Key || a.kind == InputAction::Kind::MouseButton ||
                       a.kind == InputAction::Kind::MouseMove;
    // With a route installed the event goes there alone; this function returns without setting the
    // input state itself, even after an exception. The exception is logged with its script line
    // and the script goes on.
    if (event && PlayerRoute().event) {
        try {
            PlayerRoute().event(world_, a);
        } catch (const std::exception& e) {
            Log::Error("input script line " + std::to_string(a.line) + ": " + e.what());
        }
        return;
    }
    switch (a.kind) {
    case InputAction::Kind::Key: input.SetKey(a.key, a.down); break;
    case InputAction::Kind::MouseButton: input.SetMouseButton(a.button, a.down); break;
    case InputAction::Kind::MouseMove: input.SetMousePosition(a.value); break;
    case InputAction::Kind::Stick:
        if (a.rightStick)
            input.device().SetRightStick(a.value);
        else
            input.device().SetLeftStick(a.value);
        break;
    case InputAction::Kind::Object: {
        bool found = false;
        try {
            // Without a handler the object counts as not found. An exception is logged as a
            // failure and leaves the switch, so the warning below isn't given as well.
            found = Handler() && Handler()(world_, a.pointer, a.object);
        } catch (const std::exception& e) {
            Log::Error("input script line " + std::to_string(a.line) + ": " + PointerVerb(a.pointer) + " failed: " + e.what());
            break;
        }
        if (!found)
            Log::Warning("input script line " + std::to_string(a.line) + ": no object named \"" + a.object + "\" to " +
                         PointerVerb(a.pointer));
        break;
    }
    // Only asks for the end: further actions due by the same time are still applied by the loop in
    // ApplyDue.
    case InputAction::Kind::Quit: world_.RequestQuit(); break;
    }
}

} // namespace engine
