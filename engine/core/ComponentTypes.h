#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

// What the core needs to know of each component type: its full dotted name (used in logs
// and for singleton carriers) and its execution priority (lower runs first; default 0).
// The content registry fills this when a type is registered.
class ComponentTypes {
public:
    static void Declare(std::type_index type, std::string name, int priority);
    static int PriorityOf(std::type_index type);
    // The registered dotted name, else the demangled C++ name.
    static std::string NameOf(std::type_index type);
    static std::string NameOf(const Component& component);
};

} // namespace engine
