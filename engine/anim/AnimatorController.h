#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Ticks.h"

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

struct AnimatorState {
    std::string name;
    Ticks length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time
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
    int defaultState = 0;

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
//    "defaultState": "Idle",
//    "transitions": [{"from": "Any", "to": "Die", "trigger": "Die"},
//                    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Walk", "is": "equals", "value": 1}]},
//                    {"from": "Attack", "to": "Idle", "atEnd": true}]}
// Parameter types: int, float, bool, trigger ("default" for the first three). A condition's
// "is": equals, notEquals, greater, less (with a "value"; ints and floats) or true, false
// (bools). "defaultState" is optional (the first state). Any other key refuses the file.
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
