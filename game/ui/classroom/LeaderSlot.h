#pragma once

#include "engine/core/Handle.h"
#include "game/data/ZubConfig.h"
#include "game/foundation/MonoBase.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// One row of the leaderboard: the monster's avatar and name and its points ("12 POINTS").
// A row whose monster id is not in the monster table leaves the slot as it was.
class LeaderSlot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Text> TxtName;
    engine::Ref<engine::Text> TxtPoint;
    std::vector<std::string> MonsterAvatarList;  // one per monster index

    void Config(const Leaderboard& c);
};
