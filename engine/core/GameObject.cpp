/*
 * Builds objects with their Transform, attaches components and moves objects about the hierarchy,
 * leaving the running of hooks to the World. The parent links exist twice, here and in the
 * transforms, and Relink changes both together. Only a root carries a scene pointer; its
 * descendants find theirs by walking up.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    // Linked by hand instead of through Attach, so that the Transform is first in the list and
    // transform_ is set before another component copies it.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->object_ = this;
    transform->transform_ = transform_;
    transform->ownerWorld_ = world_;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    world_->RefreshActive(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back links must be set before Wake, since hooks reach the object, transform and world
    // through them.
    c.object_ = this;
    c.transform_ = transform_;
    c.ownerWorld_ = world_;
    components_.push_back(std::move(component));
    // A component added to a destroyed object is stored but never woken, and handles to it are
    // invalidated at once.
    if (destroyed_) {
        c.destroyed_ = true;
        c.Invalidate();
    } else if (activeInHierarchy()) {
        world_->Wake(c);
        world_->RefreshEnabled(c);
    }
    return c;
}

void GameObject::Relink(GameObject* parent) {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->transform_->CountChildren(parent_->children_.size());
    }
    parent_ = parent;
    transform_->LinkParent(parent ? parent->transform_ : nullptr);
    if (parent) {
        parent->children_.push_back(this);
        parent->transform_->CountChildren(parent->children_.size());
    }
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this || destroyed_) return;
    // Walks up from the new parent; meeting this object there would close a loop and make walks
    // such as scene() endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // never parent an object under its own descendant
    if (newParent && newParent->destroyed_) {
        Log::Warning("\"" + name_ + "\" cannot be parented under \"" + newParent->name_ + "\", which is destroyed");
        return;
    }

    // World pose and scene are read before Relink, because afterwards both would be worked out
    // through the new parent.
    glm::vec3 position = transform_->position();
    glm::quat rotation = transform_->rotation();
    glm::vec3 scale = transform_->lossyScale();
    Scene* oldScene = scene();

    if (!parent_) world_->RemoveRoot(*this);
    Relink(newParent);
    ++world_->hierarchyVersion_;
    if (newParent) {
        // A child must not keep a scene of its own; an object that becomes a root returns to the
        // scene it was in, or the active one if it had none.
        scene_ = nullptr;
    } else {
        world_->AddRoot(oldScene ? *oldScene : world_->activeScene(), *this);
    }
    transform_->MarkDirty();
    if (keepWorld) {
        transform_->SetPosition(position);
        transform_->SetRotation(rotation);
        glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.0f);
        // Local scale is world scale over the parent's: 2 under a parent of 4 becomes 0.5.
        transform_->SetLocalScale(scale / Transform::Divisor(parentScale));
    }
    // Moved out of a tree not yet brought to life (a later part of a scene that is coming to
    // life) to a live place: that tree's activation will not reach it, so it comes to life here.
    if (!live_ && (!newParent || newParent->live_))
        world_->Activate(*this);
    else
        world_->RefreshActive(*this);
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const GameObject* next = nullptr;
        // Only direct children are tried for each segment, and the first live match is taken
        // without backtracking: for "A/B", a second child named A is not searched if the first
        // lacks B.
        for (GameObject* child : current->children_)
            if (!child->destroyed_ && child->name_ == segment) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null, as does a segment without a match.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

} // namespace engine
