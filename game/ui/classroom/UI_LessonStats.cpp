#include "game/ui/classroom/UI_LessonStats.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/ui/classroom/LessonSlot.h"
#include "game/ui/classroom/UI_LessonSteve.h"

#include <algorithm>
#include <string>

void UI_LessonStats::Show(GameEnum::MonsterType type) {
    UI_LessonSteve::Instance()->Hide();
    if (engine::GameObject* panel = Panel.Get()) {
        panel->SetActive(true);
        // A panel never laid out yet takes its authored place at its first layout, which would
        // undo the slide in a run that draws no frame; laying it out now keeps the slide's moves.
        if (const auto* rect = panel->GetComponent<engine::RectTransform>()) rect->rect();
        engine::Transform& t = panel->transform();
        // A slide still running from an earlier press would fight this one over x.
        engine::Tweens::Kill(t);
        t.SetLocalPosition({SlideFromX, SlideY, 0.0f});
        engine::Tweens::LocalMoveAxis(t, engine::Axis::X, SlideToX, SlideTime);
    }
    if (const MonsterConfig* monster = MonsterModels::GetConfigByType(type))
        if (engine::Text* name = TxtMonsterName.Get()) name->text = std::string(monster->Name);
    const std::size_t count = std::min(LessonModels::DataList.size(), Slots.size());
    for (std::size_t i = 0; i < count; ++i)
        if (LessonSlot* slot = Slots[i].Get()) slot->Config(LessonModels::DataList[i], static_cast<int>(type));
}

void UI_LessonStats::Hide() {
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}
