/*
 * Walks the lesson and monster tables on each opening and configures the slot that belongs to each
 * pair, until the slots run out.
 */
#include "game/ui/classroom/PopupSteveMap.h"

#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"
#include "game/ui/classroom/LevelSteveSlot.h"
#include "game/ui/popups/PopupBase.h"

void PopupSteveMap::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    const std::size_t monsters = MonsterModels::DataList.size();
    for (const LessonConfig& lesson : LessonModels::DataList)
        for (std::size_t m = 0; m < monsters; ++m) {
            // The index comes from the lesson's id, not its place in the table. With 8 monsters,
            // lesson 2 and monster 3 give slot 19.
            const std::size_t index = static_cast<std::size_t>(lesson.Id) * monsters + m;
            // This leaves both loops, which relies on lesson ids rising through the table: a
            // smaller id further on would be missed.
            if (index >= Slots.size()) return;
            if (LevelSteveSlot* slot = Slots[index].Get()) slot->Config(lesson.Id, static_cast<int>(m));
        }
}

void PopupSteveMap::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Hide();
}
