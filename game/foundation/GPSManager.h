#pragma once

#include "game/foundation/SingletonGame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillon {

// The games service: only sign-in does anything; leaderboards and achievements are stubs.
class GPSManager : public SingletonGame<GPSManager> {
public:
    bool IsActive = false;
    bool IsAuthenticate = false;
    std::vector<std::string> LeaderBoards;

    // Calls `callback` only when the sign-in succeeds.
    void Authenticate(std::function<void()> callback);

    void AuthenticateAndShowLeaderBoard() {}
    void ShowLeaderBoard(const std::string& /*leaderBoard*/) {}
    void ShowAllLeaderBoard() {}
    void UnLockAchievement(const std::string& /*achievement*/, std::function<void()> /*callBackSuccess*/) {}
    void ShowAchievementUI() {}
    void PutScore(std::int64_t /*score*/, const std::string& /*leaderBoard*/) {}
    void PutLevel() {}
};

} // namespace Quillon
