#include "DemoComponents.h"

#include "engine/character/WalkingCharacter.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"

namespace app {

void Spinner::OnUpdate() {
    transform().Rotate({0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f});
    if (engine::GameObject* f = follower.Get()) f->transform().SetPosition(transform().position() + transform().right() * 2.0f);
}

void KeyboardWalker::OnCreate() {
    auto* character = gameObject().GetComponent<engine::WalkingCharacter>();
    if (!character) {
        engine::Log::Warning("Demo.KeyboardWalker on \"" + gameObject().name() + "\" has no engine.WalkingCharacter to drive");
        return;
    }
    character->inputActions = {[] { return engine::Input::movement(); }, [] { return engine::Input::mouseLook(); },
                               [] { return engine::Input::GetButtonDown("Jump"); }};
}

void RegisterDemoTypes() {
    engine::RegisterComponent<KeyboardWalker>("Demo.KeyboardWalker");
    engine::RegisterComponent<Spinner>("Demo.Spinner")
        .Field("degreesPerSecond", &Spinner::degreesPerSecond)
        .Field("follower", &Spinner::follower);
}

} // namespace app
