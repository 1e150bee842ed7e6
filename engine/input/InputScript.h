#pragma once

#include "engine/core/Ticks.h"
#include "engine/input/Keys.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// An input script: a plain-text timeline that drives a run, one action a line.
//
//   # a comment: from "#" (outside quotes) to the end of the line; blank lines are skipped
//   <seconds> key down <key>          press a key: "W", "Space", "LeftArrow", "F5", "7" (any case)
//   <seconds> key up <key>            release it
//   <seconds> mouse down <button>     left, right or middle
//   <seconds> mouse up <button>
//   <seconds> mouse at <x> <y>        move the pointer (window pixels, origin bottom left)
//   <seconds> stick left <x> <y>      set a stick of the active device, each axis in [-1, 1]
//   <seconds> stick right <x> <y>
//   <seconds> click <object>          a full tap on the named object: down, up and click, so
//                                     it reaches any pointer control (a button, a slot that
//                                     acts on pointer-down, a stick)
//   <seconds> press <object>          press it and keep it down
//   <seconds> release <object>        release it
//   <seconds> quit                    end the run
//
// <seconds> is the real time since the run began (unscaled, so a slowed game still gets its
// clicks on time; see Advance for pauses), a decimal number that never goes back from one line
// to the next. <object> is a name in double quotes ("Start Button", with \" and \\ inside) or
// a single word, or a path "Parent/Child" (each piece the next parent up) where a child's
// name repeats. Actions at or before the time of a frame are applied before that frame runs,
// in file order.
//
// Example:
//   0.5  click "Play Button"
//   2.0  stick left 0 1     # walk forwards
//   3.25 key down Space
//   3.30 key up Space
//   9.0  quit

enum class PointerAction { Click, Press, Release };

struct InputAction {
    enum class Kind { Key, MouseButton, MouseMove, Stick, Object, Quit };
    Ticks time = 0;
    int line = 0;
    Kind kind = Kind::Quit;
    Key key = Key::Space;
    MouseButton button = MouseButton::Left;
    bool down = false;
    bool rightStick = false;
    glm::vec2 value{0.0f};  // stick value or pointer position
    PointerAction pointer = PointerAction::Click;
    std::string object;
};

struct InputScript {
    std::vector<InputAction> actions;

    // The script in text, or none with "line N: what is wrong" in error.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // The script in a file, or none with the file and line in error.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
};

// Plays a script into a world: call Step in place of World::Step.
class InputScriptPlayer {
public:
    // Finds the object with that name and acts on it; false when there is none. The interface
    // toolkit installs this; without it every object action is reported as not found.
    using ObjectHandler = std::function<bool(World&, PointerAction, std::string_view name)>;
    static void SetObjectHandler(ObjectHandler handler);
    // The player's own input path. The interface toolkit installs it; without it, key and mouse
    // actions only set the input state and every pause holds the script.
    struct Route {
        // Takes a key, mouse button or mouse move action where the window's events go, so it
        // does what a real one does.
        std::function<void(World&, const InputAction&)> event;
        // Whether the player could end the world's pause: it is the player's own (F9, the
        // focus), or a card or dialog is up in the window for the mouse to close.
        std::function<bool(World&)> canEndPause;
    };
    static void SetRoute(Route route);

    InputScriptPlayer(World& world, InputScript script);

    // Applies the actions due by the time the coming frame reaches, then runs that frame.
    void Step(Ticks realStep);
    // Moves the script's clock on by the coming frame's real step and applies what is due by
    // then. The clock starts at the world's unscaled time and follows it; while the world is
    // paused it waits (a headless run's ads close by themselves), unless the player could end
    // the pause, as a later line may.
    void Advance(Ticks realStep);
    // Applies every action due at or before the given time of the script's clock.
    void ApplyDue(Ticks time);
    Ticks clock() const { return clock_; }
    bool finished() const { return next_ >= script_.actions.size(); }

private:
    void Apply(const InputAction& action);

    World& world_;
    InputScript script_;
    std::size_t next_ = 0;
    Ticks clock_ = 0;
};

} // namespace engine
