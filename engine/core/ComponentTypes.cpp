/*
 * Holds one process-wide table, keyed by C++ type, that the declare calls fill and the lookups
 * read. Name with priority and hooks arrive through separate calls, in either order, so an entry
 * may be only partly filled.
 */
#include "engine/core/ComponentTypes.h"

#include "engine/core/Component.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace engine {

namespace {
struct Entry {
    std::string name;
    int priority = 0;
    HookSet hooks = kAllHooks;
};
std::unordered_map<std::type_index, Entry>& Table() {
    static std::unordered_map<std::type_index, Entry> table;
    return table;
}
} // namespace

void ComponentTypes::Declare(std::type_index type, std::string name, int priority) {
    Entry& entry = Table()[type];
    entry.name = std::move(name);
    entry.priority = priority;
}

// Creates the entry if needed, leaving the name empty and the priority 0 until Declare is called.
void ComponentTypes::DeclareHooks(std::type_index type, HookSet hooks) { Table()[type].hooks = hooks; }

int ComponentTypes::PriorityOf(std::type_index type) {
    auto it = Table().find(type);
    return it == Table().end() ? 0 : it->second.priority;
}

ComponentTypes::Traits ComponentTypes::TraitsOf(std::type_index type) {
    auto it = Table().find(type);
    if (it == Table().end()) return {};
    return {it->second.priority, it->second.hooks};
}

std::string ComponentTypes::NameOf(std::type_index type) {
    auto it = Table().find(type);
    // An empty name means that only hooks were declared, so it falls through to the C++ name.
    if (it != Table().end() && !it->second.name.empty()) return it->second.name;
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which must be released with free rather than
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ComponentTypes::NameOf(const Component& component) { return NameOf(std::type_index(typeid(component))); }

} // namespace engine
