#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

class PopupBase;
namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The lose popup the death handler opens when no heart is left: a 6 s countdown (the label in
// whole seconds, the ring emptying smoothly), the decline button from 3 s on, and at 0 the same
// level starts again through "LoadingScene". A rewarded ad refills the hearts and revives the
// avatar when its reward arrives, and only then stops the countdown; an ad closed without
// reward, failed or unavailable leaves the countdown running.
//
// The ring keeps counting down unseen after the popup closes (nothing clears _isRun); the next
// Init resets it.
class PopupReborn : public Quillon::SingletonGame<PopupReborn> {
public:
    static constexpr int MAX_TIME = 6;

    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::Text> TxtTime;
    engine::Ref<engine::GameObject> ButtonNoThanks;
    engine::Ref<engine::Image> Circle;
    int _maxTime = 0;       // whole seconds left
    float _fillTime = 0.0f;  // seconds left, for the ring
    bool _isRun = false;

    void OnUpdate() override;

    void Show();
    void Hide();
    void Init();
    engine::Routine RebornTimeRoutine();
    void OnClickAddMoreHearts();
    void OnClickNoThank();

private:
    void Revive();
    void ShowTime();
};
