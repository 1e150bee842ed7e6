#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "game/data/DailyRewardModels.h"
#include "game/foundation/MonoBase.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// One day card of the daily reward popup; the card itself is the claim button and acts when
// the pointer goes down on it. Looks: claimable (pulsing), claimed, or locked, which is also
// how a day missed unclaimed looks.
class DailyRewardSlot : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    engine::Ref<engine::Image> MainImage;
    engine::Ref<engine::GameObject> GoldPanel;
    engine::Ref<engine::GameObject> ClaimPanel;
    engine::Ref<engine::Text> TxtGold;
    engine::Ref<engine::Text> TxtDay;
    std::string LockSprite;
    std::string CurrentSprite;
    std::string ClaimSprite;

    const DailyRewardConfig& C() const { return c_; }
    void SetC(const DailyRewardConfig& c) { c_ = c; }

    void Config(const DailyRewardConfig& c);
    void OnPointerDown(const engine::PointerEvent& eventData) override;

private:
    // Stops the pulse where it is and puts the card back at its normal size.
    void StopPulse();

    DailyRewardConfig c_;
};
