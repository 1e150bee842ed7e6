/*
 * Tracks progress on three challenges inside the saved record and compares it with the fixed
 * goals. Updates feed the time, chest or level totals, the claim checks read those totals, and a
 * claim grants the skin and sets a flag that stops further updates. The claim functions do not
 * repeat the goal check, so callers must ask the matching check first.
 */
#include "game/data/ChallengeModels.h"

#include <algorithm>

#include "game/data/Counters.h"
#include "game/data/SkinModels.h"
#include "game/data/ZubSave.h"

namespace {

// Appends a passed level once; level 0 and below stand for no level.
bool AddLevel(SavedList<int>& levels, int level) {
    auto& list = Ensure(levels);
    // The result tells the caller whether the level was new, which decides if chests or levels are
    // counted.
    if (level <= 0 || std::find(list.begin(), list.end(), level) != list.end()) return false;
    list.push_back(level);
    return true;
}

// Grants the prize skin (owned and equipped) and closes the challenge.
template <class Owner>
void Claim(SavedRecord<Owner>& owner, int skinId) {
    SkinModels::Buy(skinId);
    Ensure(owner).IsClaim = true;
    ZubSave::SaveZubConfig();
}

} // namespace

::ChallengeData& ChallengeModels::GetData() { return Ensure(ZubSave::ZubConfig().ChallengeData); }

void ChallengeModels::UpdateChallengeOne(int time, int level) {
    ChallengeOwnerOne& owner = Ensure(GetData().OwnerOne);
    if (owner.IsClaim) return;
    owner.Id = COne.Id;
    // With a goal of 600, a stored 590 and a given 30 leave 30, while a stored 620 stays put.
    if (owner.TotalTime < COne.TotalTime) owner.TotalTime = time;
    AddLevel(owner.LevelPassList, level);
    ZubSave::SaveZubConfig();
}

bool ChallengeModels::IsCanClaimChallengeOne() {
    ChallengeOwnerOne& owner = Ensure(GetData().OwnerOne);
    // Repeats are refused on insertion, so the list size counts distinct levels.
    return owner.TotalTime >= COne.TotalTime && Ensure(owner.LevelPassList).size() >= static_cast<std::size_t>(COne.NumberLevelPass);
}

void ChallengeModels::ClaimChallengeOne() { Claim(GetData().OwnerOne, COne.SkinId); }

void ChallengeModels::UpdateChallengeTwo(int chest, int level) {
    ChallengeOwnerTwo& owner = Ensure(GetData().OwnerTwo);
    if (owner.IsClaim) return;
    owner.Id = CTwo.Id;
    // Chests count only on a level's first report: replaying level 3 with 4 chests adds nothing,
    // and neither does level 0.
    if (AddLevel(owner.LevelPassList, level)) owner.TotalChest = ClampedAdd(owner.TotalChest, chest);
    ZubSave::SaveZubConfig();
}

bool ChallengeModels::IsCanClaimChallengeTwo() { return Ensure(GetData().OwnerTwo).TotalChest >= CTwo.TotalChest; }

void ChallengeModels::ClaimChallengeTwo() { Claim(GetData().OwnerTwo, CTwo.SkinId); }

void ChallengeModels::UpdateChallengeThree(int level) {
    ChallengeOwnerThree& owner = Ensure(GetData().OwnerThree);
    if (owner.IsClaim) return;
    owner.Id = CThree.Id;
    if (AddLevel(owner.LevelPassList, level)) owner.TotalLevel = ClampedAdd(owner.TotalLevel, 1);
    ZubSave::SaveZubConfig();
}

bool ChallengeModels::IsCanClaimChallengeThree() { return Ensure(GetData().OwnerThree).TotalLevel >= CThree.TotalLevel; }

void ChallengeModels::ClaimChallengeThree() { Claim(GetData().OwnerThree, CThree.SkinId); }
