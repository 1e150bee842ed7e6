#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Ticks.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorParameter {
    enum class Type { Int, Float, Bool, Trigger };
    std::string name;
    Type type = Type::Int;
    double defaultValue = 0.0;
};

// At `time` into its state, calls `operation` on the components of the animator's object.
struct AnimationEvent {
    Ticks time = 0;
    std::string operation;
    OpArg argument;
};

// One keyframe of a track: a local position, scale or Euler rotation (degrees) at a time.
struct AnimationKey {
    Ticks time = 0;
    glm::vec3 value{0.0f};
};

// What a track moves on its object.
enum class AnimationChannel { Position, Rotation, Scale };

// A keyframed local position, rotation or scale of one object below the animator's, found by
// its path ("Body/ArmLeft"), sampled linearly between keys (rotations angle by angle, so a
// key of 360 spins a full turn) and held at the first and last key outside them.
struct AnimationTrack {
    int binding = 0;  // index into the controller's bindings
    AnimationChannel channel = AnimationChannel::Position;
    std::vector<AnimationKey> keys;  // by time, at least one

    glm::vec3 Sample(Ticks time) const;
};

struct AnimatorState {
    std::string name;
    Ticks length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time
    std::vector<AnimationTrack> tracks;
};

// An object that some state of the controller moves, and which of its channels any state moves.
struct AnimationBinding {
    std::string path;
    bool channels[3] = {false, false, false};  // by AnimationChannel
};

struct AnimatorCondition {
    enum class Test { Equals, NotEquals, Greater, Less, True, False };
    int parameter = 0;
    Test test = Test::True;
    double value = 0.0;
};

struct AnimatorTransition {
    int from = -1;     // -1: from any other state
    int to = 0;
    int trigger = -1;  // -1: none needed
    bool atEnd = false;  // only once the state has played its length
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorControllerData {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationBinding> bindings;
    int defaultState = 0;
    Ticks blend = 0;  // a change of state cross-fades the pose over this long

    int FindState(std::string_view state) const;
    int FindParameter(std::string_view parameter) const;
};

// A shared, immutable controller; an empty one reads as false.
class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::shared_ptr<const AnimatorControllerData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    const AnimatorControllerData* operator->() const { return data_.get(); }
    const AnimatorControllerData& operator*() const { return *data_; }
    const std::string& name() const;

    bool operator==(const AnimatorController& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const AnimatorControllerData> data_;
};

// Controllers live in content/animators/<name>.json, read once on first use:
//   {"parameters": [{"name": "Walk", "type": "int", "default": 0}, {"name": "Die", "type": "trigger"}],
//    "states": [{"name": "Idle", "length": 1, "loop": true},
//               {"name": "Run", "length": 0.8, "loop": true,
//                "events": [{"time": 0.2, "operation": "FootStep"}, {"time": 0.6, "operation": "FootStep"}]},
//               {"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "operation": "Hit", "argument": 1}]},
//               {"name": "Die", "length": 1.2}],
//    "defaultState": "Idle", "blend": 0.15,
//    "transitions": [{"from": "Any", "to": "Die", "trigger": "Die"},
//                    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Walk", "is": "equals", "value": 1}]},
//                    {"from": "Attack", "to": "Idle", "atEnd": true}]}
// Parameter types: int, float, bool, trigger ("default" for the first three). A condition's
// "is": equals, notEquals, greater, less (with a "value"; ints and floats) or true, false
// (bools). "defaultState" is optional (the first state). Any other key refuses the file.
//
// A state may move objects below the animator's by "tracks", each a path and a list of keys
// for one channel, a key being [seconds, x, y, z] (rotations in degrees, Euler as transforms
// read them):
//    {"name": "Run", "length": 0.8, "loop": true,
//     "tracks": [{"path": "LegLeft", "rotation": [[0, 30, 0, 0], [0.4, -30, 0, 0], [0.8, 30, 0, 0]]}]}
// Keys lie within the state's length, in time order. An object that a controller moves on some
// channel goes back to where it stood when the animator first met it (its rest pose) in every
// state that leaves that channel alone. "blend" (seconds, default 0.15) is how long a change of
// state cross-fades from the pose the object had to the new state's pose.
class AnimatorControllers {
public:
    static AnimatorController Get(std::string_view name, std::string& error);
    static AnimatorController Find(std::string_view name);  // logs the reason when there is none
    // Reads a controller from text and keeps it under that name; throws ContentError.
    static AnimatorController Parse(std::string_view text, const std::string& name);
    static void Reset();
};

// Controllers are authored by name.
template <>
struct FieldCodec<AnimatorController> {
    static std::string TypeName() { return "animator controller"; }
    static void Read(AnimatorController& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json Write(const AnimatorController& controller);
};

} // namespace engine
