/*
 * Turns JSON values into typed fields and back, with the codec chosen at compile time from the
 * field's type. Readers check a value's kind and range before assigning it and rely on ctx.Fail
 * not returning. Lists, enums and vectors build on the codecs or helpers for their parts.
 * References can't be settled while reading, so they leave a deferred step with the context that
 * fills the field later.
 */
#pragma once

// Field codecs: how each authored field type reads from a content file. Included by
// TypeRegistry.h; add a specialisation to support a new field type.

#include "engine/content/LoadContext.h"
#include "engine/content/TypeRegistry.h"

#include <climits>
#include <cmath>
#include <limits>

namespace engine {

namespace detail {
// A number that stays finite in the field's type: 1e39 is a double but no float.
template <class F>
F ReadFinite(const nlohmann::json& v, LoadContext& ctx) {
    double d = v.get<double>();
    if (!std::isfinite(d)) ctx.Fail("number is not finite");
    // Checked before the cast, because converting a double beyond the target type's range is
    // undefined behaviour.
    if (std::abs(d) > static_cast<double>(std::numeric_limits<F>::max())) ctx.Fail("number out of range");
    return static_cast<F>(d);
}
} // namespace detail

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static void Read(bool& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_boolean()) ctx.Fail("expected true or false");
        out = v.get<bool>();
    }
    static nlohmann::json Write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static std::string TypeName() { return "int"; }
    static void Read(int& out, const nlohmann::json& v, LoadContext& ctx) {
        // 2.0 is held as a floating-point value and is refused, though it is whole.
        if (!v.is_number_integer()) ctx.Fail("expected a whole number");
        // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would
        // become -1 and pass.
        if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                   : (v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX))
            ctx.Fail("number out of range");
        out = static_cast<int>(v.get<std::int64_t>());
    }
    static nlohmann::json Write(int v) { return v; }
};

// Covers the floating-point types with one codec, so a double is reported as "float" too.
template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string TypeName() { return "float"; }
    static void Read(F& out, const nlohmann::json& v, LoadContext& ctx) {
        // Whole numbers count as well, so 5 is fine for a float field.
        if (!v.is_number()) ctx.Fail("expected a number");
        out = detail::ReadFinite<F>(v, ctx);
    }
    static nlohmann::json Write(F v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static void Read(std::string& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a string");
        out = v.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

// Shared by the vector types below, which add their names; V needs just an index operator.
template <int N>
struct VectorCodec {
    template <class V>
    static void Read(V& out, const nlohmann::json& v, LoadContext& ctx) {
        // The length must match exactly: [1, 2] fails for a vec3 rather than leaving z at its old
        // value.
        if (!v.is_array() || v.size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) {
            if (!v[i].is_number()) ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
            out[i] = detail::ReadFinite<float>(v[i], ctx);
        }
    }
    template <class V>
    static nlohmann::json Write(const V& v) {
        nlohmann::json a = nlohmann::json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

template <>
struct FieldCodec<glm::vec2> : VectorCodec<2> {
    static std::string TypeName() { return "vec2"; }
};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3> {
    static std::string TypeName() { return "vec3"; }
};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4> {
    static std::string TypeName() { return "vec4"; }
};

// Rotations are authored as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static std::string TypeName() { return "rotation"; }
    static void Read(glm::quat& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json Write(const glm::quat& q);
};

// Reads an enum by name or by number and writes the name where there is one. An enum without
// EnumNames takes numbers alone, with no check beyond the range of int.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string TypeName() { return "enum"; }
    static void Read(E& out, const nlohmann::json& v, LoadContext& ctx) {
        if constexpr (NamedEnum<E>) {
            if (v.is_string()) {
                auto names = EnumNames<E>::Names();
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (names[i] == v.get<std::string>()) {
                        // The position in Names() is the value, so the list must follow the enum
                        // from 0 without gaps: "OrientToMovement" is at index 1 and gives
                        // RotationMode 1.
                        out = static_cast<E>(i);
                        return;
                    }
                ctx.Fail("unknown value \"" + v.get<std::string>() + "\"");
            }
        }
        // A string gets this far when the enum has no names, and fails here.
        if (!v.is_number_integer()) ctx.Fail("expected an enumeration value");
        int value = 0;
        FieldCodec<int>::Read(value, v, ctx);
        if constexpr (NamedEnum<E>) {
            auto count = static_cast<int>(EnumNames<E>::Names().size());
            // With the 4 names of RotationMode, 3 is accepted while -1 and 4 fail.
            if (value < 0 || value >= count)
                ctx.Fail(std::to_string(value) + " is not a value (0 to " + std::to_string(count - 1) + ")");
        }
        out = static_cast<E>(value);
    }
    static nlohmann::json Write(E v) {
        if constexpr (NamedEnum<E>) {
            auto names = EnumNames<E>::Names();
            // A negative value turns into a huge index, so it too falls through to being written
            // as a number.
            auto i = static_cast<std::size_t>(v);
            if (i < names.size()) return std::string(names[i]);
        }
        return static_cast<int>(v);
    }
};

namespace detail {
// Accepts "door" and {"ref": "door"} alike. The contains test has to come before the lookup, since
// [] on a const object requires the key to exist.
inline std::string ReadId(const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_object() && v.contains("ref") && v["ref"].is_string()) return v["ref"].get<std::string>();
    ctx.Fail("expected a reference (an id string)");
}
} // namespace detail

// A reference to an object or a component of the same file, by id. A component reference
// may name the object that carries it.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string TypeName() { return "ref"; }
    // The id may name something that is read later, so the lookup is deferred. The deferred step
    // holds the field's address, so the field must not move or be destroyed before it runs.
    static void Read(Ref<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (v.is_null()) {
            out.Reset();
            return;
        }
        std::string id = detail::ReadId(v, ctx);
        Ref<T>* slot = &out;
        // Taken now as text, because the context may describe another place by the time the step
        // runs.
        std::string where = ctx.Where();
        ctx.Defer(id, [slot, id, where](GameObject* object, Component* component) {
            if constexpr (std::is_same_v<T, GameObject>) {
                // An id that names a component gives the object that carries it.
                if (!object && component) object = &component->gameObject();
                *slot = object;
            } else {
                // A named component is used if it is a T; otherwise the named object is searched
                // for one. Finding none is an error, not a null reference.
                T* target = component ? dynamic_cast<T*>(component) : nullptr;
                if (!target && object) target = object->GetComponent<T>();
                if (!target) throw ContentError(where + ": \"" + id + "\" has no " + ComponentTypes::NameOf(typeid(T)));
                *slot = target;
            }
        });
    }
    static nlohmann::json Write(const Ref<T>& r) {
        // An unset reference becomes null, which Read turns back into an unset one.
        if (!r) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return r->name();
        else
            return r->gameObject().name();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // Names nest: a vector of int vectors is "list of list of int".
    static std::string TypeName() { return "list of " + FieldCodec<T>::TypeName(); }
    static void Read(std::vector<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected a list");
        // Deferred references point into the list, so size it once before reading.
        out.clear();
        // After the clear, resize builds new elements, so nothing of the old list shows through.
        out.resize(v.size());
        std::string field = ctx.field;
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Extends the field's name with the index: element 2 of "points" is "points[2]", and a
            // list inside it gives "points[2][0]".
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(out[i], v[i], ctx);
        }
        // Restored so that what is read next does not inherit the index.
        ctx.field = field;
    }
    static nlohmann::json Write(const std::vector<T>& list) {
        // Starts as an array so that an empty list is written as [] and not as null, which Read
        // would refuse.
        nlohmann::json a = nlohmann::json::array();
        for (const T& item : list) a.push_back(FieldCodec<T>::Write(item));
        return a;
    }
};

template <>
struct FieldCodec<Binding> {
    static std::string TypeName() { return "binding"; }
    static void Read(Binding& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json Write(const Binding& b);
};

} // namespace engine
