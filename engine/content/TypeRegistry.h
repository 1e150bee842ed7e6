#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

class LoadContext;

// A constant argument of a bound operation.
using OpArg = std::variant<std::monostate, int, float, bool, std::string>;

// An argument as content writes it: a whole number, a number, true or false, or a string.
OpArg ReadOperationArgument(const nlohmann::json& v, LoadContext& ctx);

// Member names of an enumeration, for content files that write enums by name.
// Specialise with a Names() giving the names in value order from 0.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Names(); };

// How one field type is read from (and written to) a content file. Specialised below
// for the supported types; an unsupported field type does not compile.
template <class T, class Enable = void>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::string typeName;
    bool required = false;  // a component entry must give it, and not as null
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
};

struct OperationInfo {
    std::string name;
    int argIndex = 0;  // index into OpArg: 0 none, 1 int, 2 float, 3 bool, 4 string
    std::function<void(Component&, const OpArg&)> call;
};

struct TypeInfo {
    std::string name;
    int priority = 0;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> factory;  // null for abstract types
    std::vector<FieldInfo> fields;                        // bases' fields first
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
};

// Every component type that content may name: its factory, dotted name, execution priority,
// authored fields and bindable operations.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Find(const Component& component) const { return Find(std::type_index(typeid(component))); }

    TypeInfo& Add(TypeInfo info);

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    // An authored field; members of a base class are allowed.
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.read = [member](Component& c, const nlohmann::json& value, LoadContext& ctx) {
            FieldCodec<M>::Read(static_cast<T&>(c).*member, value, ctx);
        };
        f.write = [member](const Component& c) { return FieldCodec<M>::Write(static_cast<const T&>(c).*member); };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // The field just added must be given by every component entry of this type (a
    // reference the component cannot work without); a file that leaves it out or sets it
    // to null is refused.
    TypeBuilder& Required() {
        if (!info_->fields.empty()) info_->fields.back().required = true;
        return *this;
    }

    // Takes the fields and operations of a registered base type.
    template <class Base>
    TypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        const TypeInfo* base = TypeRegistry::Get().Find(std::type_index(typeid(Base)));
        if (base) {
            info_->fields.insert(info_->fields.begin(), base->fields.begin(), base->fields.end());
            info_->operations.insert(info_->operations.begin(), base->operations.begin(), base->operations.end());
        }
        return *this;
    }

    // An operation that button bindings, animation events and delayed calls may name.
    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*fn)()) {
        return AddOp(std::move(name), 0, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(int)) {
        return AddOp(std::move(name), 1, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
    }
    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(float)) {
        return AddOp(std::move(name), 2, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<float>(a)); });
    }
    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(bool)) {
        return AddOp(std::move(name), 3, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<bool>(a)); });
    }
    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(std::string)) {
        return AddOp(std::move(name), 4,
                     [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    }

private:
    TypeBuilder& AddOp(std::string name, int argIndex, std::function<void(Component&, const OpArg&)> call) {
        info_->operations.push_back({std::move(name), argIndex, std::move(call)});
        return *this;
    }
    TypeInfo* info_;
};

// Registers T under its full dotted name ("Quillon.GPSManager", "engine.Renderer").
// Lower priorities start and update first.
template <class T>
TypeBuilder<T> RegisterComponent(std::string dottedName, int priority = 0) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.name = dottedName;
    info.priority = priority;
    info.type = std::type_index(typeid(T));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    ComponentTypes::Declare(info.type, dottedName, priority);
    ComponentTypes::DeclareHooks(info.type, OverriddenHooks<T>());
    return TypeBuilder<T>(TypeRegistry::Get().Add(std::move(info)));
}

// Calls a registered operation on a component; false (with a logged warning) when the
// component's type has no such operation or the argument does not fit.
bool CallOperation(Component& component, std::string_view operation, const OpArg& arg = {});

// A button or slider binding: a target component and one of its operations, with an
// optional constant argument. Written in content as
//   {"target": "objectId", "component": "Type.Name", "operation": "Show", "argument": 2}
struct Binding {
    Ref<Component> target;
    std::string operation;
    OpArg argument;
    void Invoke() const;
    // Calls with a value in place of the constant argument (sliders pass their value).
    void Invoke(const OpArg& value) const;
};

} // namespace engine

#include "engine/content/FieldCodecs.h"
