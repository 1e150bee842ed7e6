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
};
std::unordered_map<std::type_index, Entry>& Table() {
    static std::unordered_map<std::type_index, Entry> table;
    return table;
}
} // namespace

void ComponentTypes::Declare(std::type_index type, std::string name, int priority) {
    Table()[type] = Entry{std::move(name), priority};
}

int ComponentTypes::PriorityOf(std::type_index type) {
    auto it = Table().find(type);
    return it == Table().end() ? 0 : it->second.priority;
}

std::string ComponentTypes::NameOf(std::type_index type) {
    auto it = Table().find(type);
    if (it != Table().end()) return it->second.name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ComponentTypes::NameOf(const Component& component) { return NameOf(std::type_index(typeid(component))); }

} // namespace engine
