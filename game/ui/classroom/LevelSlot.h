#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "game/foundation/MonoBase.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

// One numbered button of the level map. With M the saved level counter and C
// "current_level": levels below M and M itself are open, above M locked, and C is open with
// the current face and a pulse whatever M is. Once open a button stays open. A completed
// click on an open button starts the current selection's lesson as a school level and stores
// the level as "current_level"; on a locked one it shows the locked notice.
class LevelSlot : public Quillon::MonoBase, public engine::PointerClickHandler {
public:
    engine::Ref<engine::Image> LevelImage;
    engine::Ref<engine::Text> TxtLevel;
    std::string CurrentSprite;
    std::string LockSprite;
    std::string PassSprite;

    void Config(int level);
    // Restarts the pulse: scale 1 to 1.05 and back, 0.5 s each way, linear, endless.
    void Bubble();
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    bool IsPlay() const { return _isPlay; }
    int Level() const { return _level; }

private:
    void SetFace(const std::string& sprite);
    void Open();

    bool _isPlay = false;
    int _level = 0;
};
