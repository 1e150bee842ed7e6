/*
 * Fills one leaderboard row from a saved record, looking the monster up first so that an unknown
 * id returns before a widget is written.
 */
#include "game/ui/classroom/LeaderSlot.h"

#include "game/data/MonsterModels.h"
#include "game/ui/slots/SlotWidgets.h"

void LeaderSlot::Config(const Leaderboard& c) {
    const MonsterConfig* monster = MonsterModels::GetConfig(c.MonsterId);
    if (!monster) return;
    SlotWidgets::Write(TxtName, std::string(monster->Name));
    SlotWidgets::Write(TxtPoint, std::to_string(c.Point) + " POINTS");
    SlotWidgets::Picture(Avatar, MonsterAvatarList, monster->Id);
}
