/*
 * Forwards sign-in to the current social platform; a refused sign-in ends silently, and an empty
 * callback is allowed.
 */
#include "game/foundation/GPSManager.h"

#include "game/foundation/SocialPlatform.h"

namespace Quillon {

void GPSManager::Authenticate(std::function<void()> callback) {
    SocialPlatform::Current().Authenticate([callback = std::move(callback)](bool success) {
        if (success && callback) callback();
    });
}

} // namespace Quillon
