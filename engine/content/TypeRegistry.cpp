/*
 * Looks up component types by name or C++ type, and turns the operation names found in content
 * into guarded calls on components. A binding is read in two steps: its JSON is checked at once,
 * while its target is resolved in a deferred callback. A later Invoke goes through CallOperation,
 * which finds the operation by name again, converts the argument with Fit and runs it under
 * World::Guard. Types must be registered before either step: resolving a binding with an unknown
 * operation throws ContentError, while calling one logs a warning and returns false.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/core/Log.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    // The first match wins, and Inherit puts base fields at the front, so a base field is found
    // before a derived one of the same name.
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    // Later entries are the type's own, so they win over an inherited operation of the same name.
    for (auto it = operations.rbegin(); it != operations.rend(); ++it)
        if (it->name == operation) return &*it;
    return nullptr;
}

TypeRegistry& TypeRegistry::Get() {
    // Built on first use, so a registration made during static initialisation already finds it.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (auto& t : types_)
        if (t->type == type) return t.get();
    return nullptr;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    // Registering again (a second test, a second start) replaces the earlier entry.
    for (auto& t : types_)
        if (t->type == info.type || t->name == info.name) {
            *t = std::move(info);
            // Overwritten in place, so TypeInfo pointers handed out earlier stay valid and see the
            // new contents; pointers to its fields or operations do not survive.
            return *t;
        }
    // Each entry has its own heap allocation because TypeBuilder and callers keep its address
    // while the vector grows.
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    return *types_.back();
}

namespace {
const char* ArgName(std::size_t index) {
    // The order must follow the alternatives of OpArg, since variant indexes and argIndex both
    // select from it.
    static const char* names[] = {"no argument", "a whole number", "a number", "true or false", "a string"};
    return index < 5 ? names[index] : "?";
}

// Widens a constant to what the operation takes: whole numbers serve float operations.
bool Fit(const OpArg& given, int wanted, OpArg& out) {
    // An operation without an argument wants index 0, so it accepts only an empty OpArg.
    if (static_cast<int>(given.index()) == wanted) {
        out = given;
        return true;
    }
    if (wanted == 2 && given.index() == 1) {
        out = static_cast<float>(std::get<int>(given));
        return true;
    }
    if (wanted == 1 && given.index() == 2) {
        float f = std::get<float>(given);
        // A float serves an int operation only when nothing is lost: 3.0 becomes 3, while 2.5 is
        // refused.
        if (f == std::floor(f)) {
            out = static_cast<int>(f);
            return true;
        }
    }
    return false;
}
} // namespace

bool CallOperation(Component& component, std::string_view operation, const OpArg& arg) {
    const TypeInfo* type = TypeRegistry::Get().Find(component);
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Warning(ComponentTypes::NameOf(component) + " has no operation \"" + std::string(operation) + "\"");
        return false;
    }
    OpArg fitted;
    if (!Fit(arg, op->argIndex, fitted)) {
        Log::Warning(ComponentTypes::NameOf(component) + "." + op->name + " takes " + ArgName(op->argIndex) +
                     ", not " + ArgName(arg.index()));
        return false;
    }
    // The call gets the fitted value because the registered wrappers use std::get, which throws if
    // the variant holds another type. The returned true means that name and argument matched, not
    // that the operation succeeded.
    World::Guard(component, op->name.c_str(), [&] { op->call(component, fitted); });
    return true;
}

void Binding::Invoke() const { Invoke(argument); }

void Binding::Invoke(const OpArg& value) const {
    // A binding whose target is gone does nothing, and a refused call shows up only in the log.
    if (Component* c = target.Get()) CallOperation(*c, operation, value);
}

void FieldCodec<glm::quat>::Read(glm::quat& out, const nlohmann::json& v, LoadContext& ctx) {
    glm::vec3 euler;
    VectorCodec<3>::Read(euler, v, ctx);
    out = Transform::FromEuler(euler);
}

nlohmann::json FieldCodec<glm::quat>::Write(const glm::quat& q) { return VectorCodec<3>::Write(Transform::ToEuler(q)); }

OpArg ReadOperationArgument(const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_boolean()) return v.get<bool>();
    // Tested before is_number, which also accepts integers: 2 is kept as an int and 2.0 as a
    // float, and Fit bridges the two later.
    if (v.is_number_integer()) {
        int i = 0;
        FieldCodec<int>::Read(i, v, ctx);
        return i;
    }
    if (v.is_number()) return static_cast<float>(v.get<double>());
    if (v.is_string()) return v.get<std::string>();
    // Fail must not return, as no value follows it; the binding reader below relies on that too.
    ctx.Fail("an operation's argument must be a number, true or false, or a string");
}

void FieldCodec<Binding>::Read(Binding& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected a binding {\"target\", \"component\", \"operation\", \"argument\"}");
    for (auto& [key, value] : v.items())
        if (key != "target" && key != "component" && key != "operation" && key != "argument")
            ctx.Fail("unknown binding key \"" + key + "\"");
    // The contains tests have to come first, since operator[] on a const json requires the key to
    // exist.
    if (!v.contains("target") || !v.contains("operation") || !v["operation"].is_string())
        ctx.Fail("a binding needs a \"target\" and an \"operation\"");
    std::string id = detail::ReadId(v["target"], ctx);
    std::string typeName = v.contains("component") && v["component"].is_string() ? v["component"].get<std::string>() : "";
    out.operation = v["operation"].get<std::string>();
    out.argument = v.contains("argument") ? ReadOperationArgument(v["argument"], ctx) : OpArg{};
    const TypeInfo* type = nullptr;
    if (!typeName.empty()) {
        type = TypeRegistry::Get().Find(typeName);
        if (!type) ctx.Fail("unknown component type \"" + typeName + "\" in binding");
    }
    // The callback writes through this pointer, so the Binding must stay at the same address until
    // the deferred work has run.
    Binding* slot = &out;
    // Taken now so that an error thrown later still names the place of this binding.
    std::string where = ctx.Where();
    ctx.Defer(id, [slot, id, type, where](GameObject* object, Component* component) {
        Component* target = component;
        // An id that names an object leaves the component open: the first one in attachment order
        // that matches is taken. A given type must match exactly, so a derived component does not
        // count; without one, having the operation is enough.
        if (!target && object) {
            for (auto& c : object->components()) {
                const TypeInfo* t = TypeRegistry::Get().Find(*c);
                if (!t) continue;
                if (type ? t == type : t->FindOperation(slot->operation) != nullptr) {
                    target = c.get();
                    break;
                }
            }
        }
        if (!target) throw ContentError(where + ": \"" + id + "\" has no component with operation \"" + slot->operation + "\"");
        const TypeInfo* t = TypeRegistry::Get().Find(*target);
        // Needed for an id that names a component directly, which skipped the search above.
        if (type && t != type) throw ContentError(where + ": \"" + id + "\" is not a " + type->name);
        const OperationInfo* op = t ? t->FindOperation(slot->operation) : nullptr;
        if (!op) throw ContentError(where + ": " + (t ? t->name : std::string("component")) + " has no operation \"" + slot->operation + "\"");
        OpArg fitted;
        // A missing argument passes even if the operation takes one, because Invoke can supply the
        // value at call time, as sliders do.
        if (!Fit(slot->argument, op->argIndex, fitted) && slot->argument.index() != 0)
            throw ContentError(where + ": " + t->name + "." + op->name + " takes " + ArgName(op->argIndex));
        // Stores the converted constant: 2 written for a float operation is kept as 2.0f.
        if (slot->argument.index() != 0) slot->argument = fitted;
        // Set last, so a binding that fails a check above never gets a target.
        slot->target = target;
    });
}

nlohmann::json FieldCodec<Binding>::Write(const Binding& b) {
    nlohmann::json j;
    j["target"] = b.target ? nlohmann::json(b.target->gameObject().name()) : nlohmann::json(nullptr);
    j["operation"] = b.operation;
    return j;
}

} // namespace engine
