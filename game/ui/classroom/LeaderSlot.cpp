#include "game/ui/classroom/LeaderSlot.h"

#include "engine/ui/Image.h"
#include "game/data/MonsterModels.h"
#include "game/ui/slots/SlotWidgets.h"

void LeaderSlot::Config(const Leaderboard& c) {
    const MonsterConfig* monster = MonsterModels::GetConfig(c.MonsterId);
    if (!monster) return;
    SlotWidgets::Write(TxtName, std::string(monster->Name));
    SlotWidgets::Write(TxtPoint, std::to_string(c.Point) + " POINTS");
    if (engine::Image* avatar = Avatar.Get(); avatar && static_cast<std::size_t>(monster->Id) < MonsterAvatarList.size())
        avatar->sprite = MonsterAvatarList[static_cast<std::size_t>(monster->Id)];
}
