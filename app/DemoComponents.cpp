#include "DemoComponents.h"

#include "engine/content/TypeRegistry.h"

namespace app {

void Spinner::OnUpdate() {
    transform().Rotate({0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f});
    if (engine::GameObject* f = follower.Get()) f->transform().SetPosition(transform().position() + transform().right() * 2.0f);
}

void RegisterDemoTypes() {
    engine::RegisterComponent<Spinner>("Demo.Spinner")
        .Field("degreesPerSecond", &Spinner::degreesPerSecond)
        .Field("follower", &Spinner::follower);
}

} // namespace app
