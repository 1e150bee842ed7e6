#pragma once

#include "engine/core/ComponentTypes.h"
#include "engine/core/World.h"
#include "game/foundation/MonoBase.h"

namespace Quillon {

// Base of scene-wide components, T being the deriving class. Instance() finds the scene's
// copy, or makes a carrier object for one; nothing is carried across scenes.
template <class T>
class SingletonGame : public MonoBase {
public:
    // Never null. Once the scene's copy is cached, one handle test.
    static T* Instance() {
        if (T* cached = _instance.Get()) return cached;
        engine::World* world = engine::World::Current();
        _instance = world->FindFirst<T>();
        if (world->CountActive<T>() >= 2) return _instance.Get();
        if (!_instance) {
            engine::GameObject& carrier =
                world->CreateObject("(singleton) " + engine::ComponentTypes::NameOf(std::type_index(typeid(T))));
            _instance = &carrier.AddComponent<T>();
        }
        return _instance.Get();
    }

private:
    static inline engine::Ref<T> _instance;
};

} // namespace Quillon
