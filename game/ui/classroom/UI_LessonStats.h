#pragma once

#include "engine/core/Handle.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class LessonSlot;

// The side panel of one classroom monster: its name and one row per lesson, in lesson-table
// order. Each Show slides the panel in again from the left edge (local x -229 to 230 over
// 0.5 s, the default ease) and hides the hero panel.
class UI_LessonStats : public Quillon::SingletonGame<UI_LessonStats> {
public:
    static constexpr float SlideFromX = -229.0f;
    static constexpr float SlideToX = 230.0f;
    static constexpr float SlideY = 60.0f;
    static constexpr float SlideTime = 0.5f;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtMonsterName;
    std::vector<engine::Ref<LessonSlot>> Slots;

    void Show(GameEnum::MonsterType type);
    void Hide();
};
