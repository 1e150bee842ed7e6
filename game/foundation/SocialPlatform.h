#pragma once

#include <functional>
#include <memory>

namespace Quillon {

// The platform's games service. The one installed at start has no service and refuses
// every sign-in.
class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;
    // Signs the local user in; `done` receives whether it worked.
    virtual void Authenticate(std::function<void(bool)> done) = 0;

    static void Install(std::shared_ptr<SocialPlatform> platform);
    static SocialPlatform& Current();
};

} // namespace Quillon
