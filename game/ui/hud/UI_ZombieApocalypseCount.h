#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The zombie lesson's counter: hidden until the lesson shows it, then "left/total".
class UI_ZombieApocalypseCount : public Quillon::SingletonGame<UI_ZombieApocalypseCount> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtNumberZombie;

    void Show();
    void UpdateZombie(const std::string& text);
};
