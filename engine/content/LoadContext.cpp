/*
 * Tracks where a loader is in a file and collects ids and references while the tree is built, so
 * that references can point forwards. Objects and components share one id space. All registering
 * must be done before ResolveAll, which looks up each deferred id and calls its wire function.
 */
#include "engine/content/LoadContext.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string where = file_;
    if (!objectPath.empty()) where += ": object \"" + objectPath + "\"";
    if (!component.empty()) where += ", component \"" + component + "\"";
    if (!field.empty()) where += ", field \"" + field + "\"";
    return where;
}

void LoadContext::Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }

void LoadContext::RegisterObject(const std::string& id, GameObject& object) {
    if (objects_.count(id) || components_.count(id)) Fail("id \"" + id + "\" is used twice");
    objects_[id] = &object;
}

void LoadContext::RegisterComponent(const std::string& id, Component& component) {
    if (objects_.count(id) || components_.count(id)) Fail("id \"" + id + "\" is used twice");
    components_[id] = &component;
}

void LoadContext::Defer(std::string id, std::function<void(GameObject*, Component*)> wire) {
    // The place is saved as text now, because the loader has moved on by the time ResolveAll
    // reports a missing id.
    pending_.push_back({std::move(id), Where(), std::move(wire)});
}

void LoadContext::ResolveAll() {
    for (auto& p : pending_) {
        auto o = objects_.find(p.id);
        auto c = components_.find(p.id);
        GameObject* object = o != objects_.end() ? o->second.Get() : nullptr;
        Component* component = c != components_.end() ? c->second.Get() : nullptr;
        if (!object && !component) throw ContentError(p.where + ": no object or component has the id \"" + p.id + "\"");
        // Registering keeps an id out of both maps at once, so exactly one pointer is non-null
        // here.
        p.wire(object, component);
    }
    pending_.clear();
}

} // namespace engine
