/*
 * Keeps one shared games service in a function-local static, built on first use, so Current() has
 * an object to return before any Install().
 */
#include "game/foundation/SocialPlatform.h"

namespace Quillon {

namespace {
class NoGamesService final : public SocialPlatform {
public:
    void Authenticate(std::function<void(bool)> done) override {
        if (done) done(false);
    }
};

std::shared_ptr<SocialPlatform>& Slot() {
    static std::shared_ptr<SocialPlatform> platform = std::make_shared<NoGamesService>();
    return platform;
}
} // namespace

void SocialPlatform::Install(std::shared_ptr<SocialPlatform> platform) {
    // Null brings the refusing service back, so Current() never dereferences null.
    Slot() = platform ? std::move(platform) : std::make_shared<NoGamesService>();
}

SocialPlatform& SocialPlatform::Current() { return *Slot(); }

} // namespace Quillon
