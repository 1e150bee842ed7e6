/*
 * Turns a controller's JSON into checked data that refers to parameters, states and bindings by
 * index, and caches the result by name. A lookup tries the cache, then reads and parses the file;
 * a direct parse fills the same cache. Parameters are read first, then states, then transitions,
 * because the later ones store indexes into the earlier lists. One LoadContext passes through all
 * the readers and carries the object and field in hand, so it has to be brought up to date before
 * a check that may fail. The animator indexes the result without checking it again, so a rule
 * dropped here becomes a bad access there.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/NamedCatalogue.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>

namespace engine {

namespace {

using json = nlohmann::json;
// Backs the reference that name() returns for an empty controller.
const std::string kEmpty;
constexpr double kDefaultBlendSeconds = 0.15;

// A static inside a function is built on first use, so a lookup made while other globals are being
// set up still finds a working map. The transparent comparison lets a string_view be looked up
// without making a string.
std::map<std::string, AnimatorController, std::less<>>& Cache() {
    static std::map<std::string, AnimatorController, std::less<>> cache;
    return cache;
}

// An unknown key is an error, not ignored, so a misspelt optional key such as "lop" for "loop"
// cannot pass unnoticed. The message lists the keys that are allowed.
void OnlyKeys(const json& object, std::initializer_list<std::string_view> keys, LoadContext& ctx, const char* what) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        std::string allowed;
        for (std::string_view k : keys) allowed += (allowed.empty() ? "" : ", ") + std::string(k);
        ctx.field = key;
        ctx.Fail(std::string("unknown key (") + what + " has " + allowed + ")");
    }
}

// Leaves ctx.field at the key, so a failure while the value is read names the right place. The
// code after a check relies on Fail not returning: here, nlohmann's const operator[] is undefined
// for a missing key.
const json& Required(const json& object, const char* key, LoadContext& ctx) {
    if (!object.contains(key)) {
        // The field still holds whatever was read before, which has nothing to do with the missing
        // key.
        ctx.field.clear();
        ctx.Fail(std::string("\"") + key + "\" is missing");
    }
    ctx.field = key;
    return object[key];
}

std::string Name(const json& object, const char* key, LoadContext& ctx) {
    std::string name;
    FieldCodec<std::string>::Read(name, Required(object, key, ctx), ctx);
    if (name.empty()) ctx.Fail("the name is empty");
    return name;
}

// Both limits are accepted; 1e6 seconds is about eleven and a half days. State lengths, event and
// key times and the blend all pass through here, so none of them is negative.
Ticks Seconds(const json& v, LoadContext& ctx) {
    double seconds = 0.0;
    FieldCodec<double>::Read(seconds, v, ctx);
    if (seconds < 0.0 || seconds > 1e6) ctx.Fail("seconds must lie between 0 and 1e6");
    return TicksFromSeconds(seconds);
}

// Reports under the field that the caller has set, so set ctx.field first.
int StateIndex(const AnimatorControllerData& c, const std::string& name, LoadContext& ctx) {
    int i = c.FindState(name);
    if (i < 0) ctx.Fail("no state named \"" + name + "\"");
    return i;
}

AnimatorParameter ReadParameter(const json& p, LoadContext& ctx) {
    if (!p.is_object()) ctx.Fail("each parameter is an object");
    OnlyKeys(p, {"name", "type", "default"}, ctx, "a parameter");
    AnimatorParameter out;
    out.name = Name(p, "name", ctx);
    // From here on, failures are reported under the parameter's name; until the name is read there
    // is nothing to call it by.
    ctx.objectPath = "parameter " + out.name;
    std::string type;
    FieldCodec<std::string>::Read(type, Required(p, "type", ctx), ctx);
    if (type == "int") out.type = AnimatorParameter::Type::Int;
    else if (type == "float") out.type = AnimatorParameter::Type::Float;
    else if (type == "bool") out.type = AnimatorParameter::Type::Bool;
    else if (type == "trigger") out.type = AnimatorParameter::Type::Trigger;
    else ctx.Fail("the type is int, float, bool or trigger");
    // Whatever the type, the default ends up as a double, with bools as 1 or 0, which is the form
    // the animator keeps its values in.
    if (p.contains("default")) {
        ctx.field = "default";
        const json& d = p["default"];
        switch (out.type) {
        case AnimatorParameter::Type::Int: {
            int i = 0;
            FieldCodec<int>::Read(i, d, ctx);
            out.defaultValue = i;
            break;
        }
        case AnimatorParameter::Type::Float: FieldCodec<double>::Read(out.defaultValue, d, ctx); break;
        case AnimatorParameter::Type::Bool: {
            bool b = false;
            FieldCodec<bool>::Read(b, d, ctx);
            out.defaultValue = b ? 1.0 : 0.0;
            break;
        }
        case AnimatorParameter::Type::Trigger: ctx.Fail("a trigger has no default");
        }
    }
    return out;
}

// Finds or adds the one binding that a path has in the whole controller. If one state moves the
// position of "body" and another its rotation, both tracks get the same index and the binding has
// two channels marked. Bindings are only appended, so indexes already handed out stay good.
int Binding(AnimatorControllerData& data, const std::string& path, AnimationChannel channel) {
    auto it = std::find_if(data.bindings.begin(), data.bindings.end(), [&](const AnimationBinding& b) { return b.path == path; });
    if (it == data.bindings.end()) {
        data.bindings.push_back({path});
        it = data.bindings.end() - 1;
    }
    it->channels[static_cast<int>(channel)] = true;
    return static_cast<int>(it - data.bindings.begin());
}

std::vector<AnimationKey> ReadKeys(const json& list, Ticks length, LoadContext& ctx) {
    // An empty list is refused because Sample reads the first and last key without asking.
    if (!list.is_array() || list.empty()) ctx.Fail("expected a list of keys [seconds, x, y, z]");
    std::vector<AnimationKey> keys;
    for (const json& k : list) {
        if (!k.is_array() || k.size() != 4) ctx.Fail("each key is [seconds, x, y, z]");
        AnimationKey key;
        key.time = Seconds(k[0], ctx);
        if (key.time > length) ctx.Fail("a key comes after the end of its state");
        // Equal times are allowed and make a jump: with two keys at 100 between others, Sample
        // closes in on the first one's value before 100 and returns the second one's at 100.
        if (!keys.empty() && key.time < keys.back().time) ctx.Fail("keys go in time order");
        for (int i = 0; i < 3; ++i) {
            double v = 0.0;
            // Element 0 is the time, so x, y and z sit one place further on.
            FieldCodec<double>::Read(v, k[static_cast<std::size_t>(i) + 1], ctx);
            if (!std::isfinite(v) || std::abs(v) > 1e6) ctx.Fail("a key's value must lie within 1e6");
            key.value[i] = static_cast<float>(v);
        }
        keys.push_back(key);
    }
    return keys;
}

void ReadTracks(const json& list, AnimatorState& state, AnimatorControllerData& data, LoadContext& ctx) {
    ctx.field = "tracks";
    if (!list.is_array()) ctx.Fail("expected a list of tracks");
    for (const json& t : list) {
        ctx.field = "tracks";
        if (!t.is_object()) ctx.Fail("each track is an object");
        OnlyKeys(t, {"path", "position", "rotation", "scale"}, ctx, "a track");
        std::string path = Name(t, "path", ctx);
        // Refuses paths with an empty step, such as "/arm", "arm/" or "arm//hand".
        if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)
            ctx.Fail("\"" + path + "\" is not a path of child names");
        bool any = false;
        const std::pair<const char*, AnimationChannel> channels[] = {
            {"position", AnimationChannel::Position}, {"rotation", AnimationChannel::Rotation}, {"scale", AnimationChannel::Scale}};
        for (auto [key, channel] : channels) {
            if (!t.contains(key)) continue;
            ctx.field = "tracks " + path + " " + key;
            // Two tracks of one state may share a path as long as their channels differ; the same
            // channel twice would leave the later track silently overwriting the earlier one in
            // the pose.
            for (const AnimationTrack& other : state.tracks)
                if (other.channel == channel && data.bindings[static_cast<std::size_t>(other.binding)].path == path)
                    ctx.Fail("the state moves this already");
            AnimationTrack track;
            track.channel = channel;
            track.keys = ReadKeys(t[key], state.length, ctx);
            track.binding = Binding(data, path, channel);
            state.tracks.push_back(std::move(track));
            any = true;
        }
        // A track with nothing but a path would have no effect, so it counts as a mistake.
        if (!any) ctx.Fail("a track needs position, rotation or scale keys");
    }
}

AnimatorState ReadState(const json& s, AnimatorControllerData& data, LoadContext& ctx) {
    if (!s.is_object()) ctx.Fail("each state is an object");
    OnlyKeys(s, {"name", "length", "loop", "events", "tracks"}, ctx, "a state");
    AnimatorState out;
    out.name = Name(s, "name", ctx);
    ctx.objectPath = "state " + out.name;
    if (out.name == "Any") ctx.Fail("\"Any\" stands for every state and cannot name one");
    // The length has to be known before the events and tracks, whose times are checked against it.
    out.length = Seconds(Required(s, "length", ctx), ctx);
    if (s.contains("loop")) {
        ctx.field = "loop";
        FieldCodec<bool>::Read(out.loop, s["loop"], ctx);
    }
    if (s.contains("events")) {
        ctx.field = "events";
        if (!s["events"].is_array()) ctx.Fail("expected a list of events");
        for (const json& e : s["events"]) {
            ctx.field = "events";
            if (!e.is_object()) ctx.Fail("each event is an object");
            OnlyKeys(e, {"time", "operation", "argument"}, ctx, "an event");
            AnimationEvent event;
            event.time = Seconds(Required(e, "time", ctx), ctx);
            // An event exactly at the end is accepted.
            if (event.time > out.length) ctx.Fail("the event comes after the end of its state");
            event.operation = Name(e, "operation", ctx);
            if (e.contains("argument")) {
                ctx.field = "argument";
                event.argument = ReadOperationArgument(e["argument"], ctx);
            }
            out.events.push_back(std::move(event));
        }
        // The animator fires events in list order, so they are put in time order here. The stable
        // sort keeps events of the same time in the order of the file.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (s.contains("tracks")) ReadTracks(s["tracks"], out, data, ctx);
    // The caller may still fail on a repeated name, which must not be blamed on the last field
    // read.
    ctx.field.clear();
    return out;
}

// Resolves the parameter to its index and accepts just the tests that suit its type. Equality is
// for ints; a float can only be compared as greater or less.
AnimatorCondition ReadCondition(const json& c, const AnimatorControllerData& data, LoadContext& ctx) {
    using Test = AnimatorCondition::Test;
    using Type = AnimatorParameter::Type;
    if (!c.is_object()) ctx.Fail("each condition is an object");
    OnlyKeys(c, {"parameter", "is", "value"}, ctx, "a condition");
    AnimatorCondition out;
    std::string parameter = Name(c, "parameter", ctx);
    out.parameter = data.FindParameter(parameter);
    if (out.parameter < 0) ctx.Fail("no parameter named \"" + parameter + "\"");
    Type type = data.parameters[static_cast<std::size_t>(out.parameter)].type;
    if (type == Type::Trigger) ctx.Fail("a trigger is tested by the transition's \"trigger\", not a condition");
    std::string test;
    FieldCodec<std::string>::Read(test, Required(c, "is", ctx), ctx);
    const bool numeric = type == Type::Int || type == Type::Float;
    if (test == "equals" && type == Type::Int) out.test = Test::Equals;
    else if (test == "notEquals" && type == Type::Int) out.test = Test::NotEquals;
    else if (test == "greater" && numeric) out.test = Test::Greater;
    else if (test == "less" && numeric) out.test = Test::Less;
    else if (test == "true" && type == Type::Bool) out.test = Test::True;
    else if (test == "false" && type == Type::Bool) out.test = Test::False;
    else ctx.Fail("\"" + test + "\" does not test the " + std::string(type == Type::Bool ? "bool" : type == Type::Int ? "int" : "float") +
                  " \"" + parameter + "\" (ints: equals, notEquals, greater, less; floats: greater, less; bools: true, false)");
    // A number needs something to be compared with, while a bool's test already says which value
    // is wanted.
    if (numeric) FieldCodec<double>::Read(out.value, Required(c, "value", ctx), ctx);
    else if (c.contains("value")) {
        ctx.field = "value";
        ctx.Fail("a bool condition takes no value");
    }
    return out;
}

AnimatorTransition ReadTransition(const json& t, const AnimatorControllerData& data, LoadContext& ctx) {
    if (!t.is_object()) ctx.Fail("each transition is an object");
    OnlyKeys(t, {"from", "to", "trigger", "atEnd", "conditions"}, ctx, "a transition");
    AnimatorTransition out;
    std::string from = Name(t, "from", ctx);
    std::string to = Name(t, "to", ctx);
    ctx.objectPath = "transition " + from + " -> " + to;
    ctx.field = "from";
    // -1 stands for any state; Animator::Step tells it from a real index by its sign.
    out.from = from == "Any" ? -1 : StateIndex(data, from, ctx);
    ctx.field = "to";
    // All states are in the list by now, so a transition may name them whatever their order in the
    // file.
    out.to = StateIndex(data, to, ctx);
    if (t.contains("trigger")) {
        std::string trigger = Name(t, "trigger", ctx);
        out.trigger = data.FindParameter(trigger);
        // The name must belong to a trigger; a bool or int of that name is refused as well.
        if (out.trigger < 0 || data.parameters[static_cast<std::size_t>(out.trigger)].type != AnimatorParameter::Type::Trigger)
            ctx.Fail("no trigger named \"" + trigger + "\"");
    }
    if (t.contains("atEnd")) {
        ctx.field = "atEnd";
        FieldCodec<bool>::Read(out.atEnd, t["atEnd"], ctx);
    }
    if (t.contains("conditions")) {
        ctx.field = "conditions";
        if (!t["conditions"].is_array()) ctx.Fail("expected a list of conditions");
        for (const json& c : t["conditions"]) {
            ctx.field = "conditions";
            out.conditions.push_back(ReadCondition(c, data, ctx));
        }
    }
    // Conditions() would hold at once for such a transition, and its state would be left on the
    // next step. Writing "atEnd": false or an empty list of conditions does not count as a test.
    if (out.trigger < 0 && !out.atEnd && out.conditions.empty()) {
        ctx.field.clear();
        ctx.Fail("a transition needs a trigger, conditions or atEnd");
    }
    return out;
}

AnimatorController ParseController(std::string_view text, const std::string& name) {
    const std::string file = "animators/" + name + ".json";
    json doc = ParseContentJson(text, file);
    LoadContext ctx(file);
    if (!doc.is_object()) ctx.Fail("a controller is an object with parameters, states and transitions");
    OnlyKeys(doc, {"parameters", "states", "defaultState", "blend", "transitions"}, ctx, "a controller");
    auto data = std::make_shared<AnimatorControllerData>();
    data->name = name;
    // Checked up front, because the loops below would also walk an object's values as if they were
    // a list.
    for (const char* list : {"parameters", "states", "transitions"})
        if (doc.contains(list) && !doc[list].is_array()) {
            ctx.field = list;
            ctx.Fail("expected a list");
        }
    if (doc.contains("parameters"))
        for (const json& p : doc["parameters"]) {
            // Clears what the previous entry left behind, so a failure before the new name is read
            // is not reported under the old one.
            ctx.objectPath.clear();
            ctx.field.clear();
            data->parameters.push_back(ReadParameter(p, ctx));
            // The search returns the first match, so a new entry must find itself. If the third
            // parameter repeats the first one's name, the search gives 0 instead of 2.
            if (data->FindParameter(data->parameters.back().name) != static_cast<int>(data->parameters.size()) - 1)
                ctx.Fail("the name is used twice");
        }
    // The animator enters a default state as soon as it restarts, so there has to be one.
    if (!doc.contains("states") || doc["states"].empty()) {
        ctx.field.clear();
        ctx.Fail("a controller needs at least one state");
    }
    for (const json& s : doc["states"]) {
        ctx.objectPath.clear();
        ctx.field.clear();
        data->states.push_back(ReadState(s, *data, ctx));
        if (data->FindState(data->states.back().name) != static_cast<int>(data->states.size()) - 1)
            ctx.Fail("the name is used twice");
    }
    ctx.objectPath.clear();
    // Applies when the file gives no blend. A blend of 0 is valid and makes state changes
    // immediate, since Animator::Enter fades only above 0.
    data->blend = TicksFromSeconds(kDefaultBlendSeconds);
    if (doc.contains("blend")) {
        ctx.field = "blend";
        data->blend = Seconds(doc["blend"], ctx);
    }
    if (doc.contains("defaultState")) {
        ctx.field = "defaultState";
        data->defaultState = StateIndex(*data, Name(doc, "defaultState", ctx), ctx);
    }
    if (doc.contains("transitions"))
        for (const json& t : doc["transitions"]) {
            ctx.objectPath.clear();
            ctx.field.clear();
            data->transitions.push_back(ReadTransition(t, *data, ctx));
        }
    return AnimatorController(std::move(data));
}

} // namespace

// Holds the first value before the first key and the last value after the last one, and goes in a
// straight line between. With the value 2 at 100 and 6 at 300, time 150 gives 0.25 of the way,
// which is 3.
glm::vec3 AnimationTrack::Sample(Ticks time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than the time. The two returns above guarantee that it
    // exists and has a key before it, and b.time is greater than a.time even among keys of equal
    // times, so the division below is never by zero.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](Ticks t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    const float f = static_cast<float>(static_cast<double>(time - a.time) / static_cast<double>(b.time - a.time));
    return a.value + (b.value - a.value) * f;
}

// Returns the first match, or -1; the check for repeated names in ParseController depends on
// getting the first.
int AnimatorControllerData::FindState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerData::FindParameter(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

const std::string& AnimatorController::name() const { return data_ ? data_->name : kEmpty; }

// Gives an empty controller and an error text on failure. Failures are not cached, so the next
// request reads the file again and picks up a corrected one.
AnimatorController AnimatorControllers::Get(std::string_view name, std::string& error) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = "animators/" + std::string(name) + ".json";
    auto text = ContentRoot::ReadText(file, error);
    if (!text) return {};
    // Callers of Get see a ContentError as text; those who call Parse directly have to catch it
    // themselves.
    try {
        return Parse(*text, std::string(name));
    } catch (const ContentError& e) {
        error = e.what();
        return {};
    }
}

// For callers with no use for the error text: it is logged, and they get the empty controller.
AnimatorController AnimatorControllers::Find(std::string_view name) {
    std::string error;
    AnimatorController c = Get(name, error);
    if (!c) Log::Error(error);
    return c;
}

// Parsing comes before the cache is touched, so text that fails leaves an earlier controller of
// that name in place. Text that succeeds replaces it, and Get then returns this one without
// looking at the file.
AnimatorController AnimatorControllers::Parse(std::string_view text, const std::string& name) {
    AnimatorController controller = ParseController(text, name);
    Cache()[name] = controller;
    return controller;
}

// The next Get for a name reads its file afresh.
void AnimatorControllers::Reset() { Cache().clear(); }

void FieldCodec<AnimatorController>::Read(AnimatorController& out, const nlohmann::json& v, LoadContext& ctx) {
    ReadNamedAsset(out, v, ctx, "an animator controller", AnimatorControllers::Get);
}

// Saves the name and none of the contents, so loading it back depends on Get finding a controller
// under that name.
nlohmann::json FieldCodec<AnimatorController>::Write(const AnimatorController& controller) {
    if (!controller) return nullptr;
    return controller.name();
}

} // namespace engine
