#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// A refused content file. The message names the file, object, component and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a loader is, and the references it will wire once the whole tree is built.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    std::string file_;
    std::string objectPath;
    std::string component;
    std::string field;

    // Throws a ContentError naming where the loader is.
    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;

    void RegisterObject(const std::string& id, GameObject& object);
    void RegisterComponent(const std::string& id, Component& component);
    // Resolves an id to an object or a component once every object of the file exists.
    void Defer(std::string id, std::function<void(GameObject*, Component*)> wire);
    // Wires every deferred reference; an unknown id fails with its place named.
    void ResolveAll();

private:
    struct Pending {
        std::string id;
        std::string where;
        std::function<void(GameObject*, Component*)> wire;
    };
    std::map<std::string, Ref<GameObject>> objects_;
    std::map<std::string, Ref<Component>> components_;
    std::vector<Pending> pending_;
};

} // namespace engine
