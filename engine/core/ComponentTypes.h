#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

// What the core needs to know of each component type: its full dotted name (used in logs
// and for singleton carriers) and its execution priority (lower runs first; default 0).
// The content registry fills this when a type is registered.
class ComponentTypes {
public:
    struct Traits {
        int priority = 0;
        HookSet hooks = kAllHooks;
    };
    static void Declare(std::type_index type, std::string name, int priority);
    // The hooks the type overrides (see OverriddenHooks); a type never declared gets them all.
    static void DeclareHooks(std::type_index type, HookSet hooks);
    static int PriorityOf(std::type_index type);
    static Traits TraitsOf(std::type_index type);
    // The registered dotted name, else the demangled C++ name.
    static std::string NameOf(std::type_index type);
    static std::string NameOf(const Component& component);
};

namespace detail {
// True unless lookup of the hook in T finds Component's own. A hook T hides from view
// (private, or overloaded) counts as overridden: calling it is never wrong, only slower.
#define MS_HOOK_OVERRIDDEN(T, hook)                                                             \
    [] {                                                                                        \
        if constexpr (requires { &T::hook; })                                                   \
            return !std::is_same_v<decltype(&T::hook), decltype(&Component::hook)>;             \
        else                                                                                    \
            return true;                                                                        \
    }()
} // namespace detail

// The hooks of HookSet that T overrides, read from its declarations: decided once per type,
// so the world never calls a hook that would do nothing.
template <class T>
constexpr HookSet OverriddenHooks() {
    static_assert(std::is_base_of_v<Component, T>);
    HookSet set = 0;
    const bool overridden[] = {
        MS_HOOK_OVERRIDDEN(T, OnUpdate),       MS_HOOK_OVERRIDDEN(T, OnLateUpdate),
        MS_HOOK_OVERRIDDEN(T, OnFixedUpdate),  MS_HOOK_OVERRIDDEN(T, OnTriggerEnter),
        MS_HOOK_OVERRIDDEN(T, OnTriggerStay),  MS_HOOK_OVERRIDDEN(T, OnTriggerExit),
        MS_HOOK_OVERRIDDEN(T, OnContactBegin), MS_HOOK_OVERRIDDEN(T, OnContactEnd),
    };
    for (int i = 0; i < kHookCount; ++i)
        if (overridden[i]) set |= HookBit(static_cast<Hook>(i));
    return set;
}
#undef MS_HOOK_OVERRIDDEN

} // namespace engine
