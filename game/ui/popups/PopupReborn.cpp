/*
 * Runs the last-chance countdown after a loss, ending in a revive or a reload of the level. Init
 * starts two clocks together: RebornTimeRoutine counts whole seconds for the label and the
 * decision, and OnUpdate drains a float for the ring. The ring is display only; reaching zero
 * there triggers nothing. A reward goes through Revive, which must stop the routine, while the
 * decline button and the end of the count share OnClickNoThank.
 */
#include "game/ui/popups/PopupReborn.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Constants.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/NativeAdFullManager.h"
#include "game/services/analytics/GameAnalytic.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupBase.h"

#include <string>

void PopupReborn::Show() {
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    Init();
    GameAnalytic::PlayLoseLevelFunnel();
    GameAnalytic::PlayLevelLose();
}

void PopupReborn::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}

void PopupReborn::Init() {
    _maxTime = MAX_TIME;
    _fillTime = static_cast<float>(MAX_TIME);
    if (engine::Image* circle = Circle.Get()) circle->SetFillAmount(1.0f);
    ShowTime();
    if (engine::GameObject* button = ButtonNoThanks.Get()) button->SetActive(false);
    _isRun = true;
    // A countdown left from an earlier Show would take further seconds off the same _maxTime.
    StopRoutine("RebornTimeRoutine");
    StartRoutine("RebornTimeRoutine", RebornTimeRoutine());
}

void PopupReborn::OnUpdate() {
    if (!_isRun) return;
    _fillTime -= engine::Time::deltaTime();
    // The fill is the share of time left: 4.5 s of 6 gives 0.75.
    if (engine::Image* circle = Circle.Get()) circle->SetFillAmount(_fillTime / static_cast<float>(MAX_TIME));
}

engine::Routine PopupReborn::RebornTimeRoutine() {
    // The label starts at 6 and the count drops after each wait: 5, 4, 3 with the decline button,
    // 2, 1, then 0 and the reload, six seconds after Init.
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        --_maxTime;
        ShowTime();
        // Equality is enough, since the count falls by one and passes 3 once per countdown.
        if (_maxTime == 3)
            if (engine::GameObject* button = ButtonNoThanks.Get()) button->SetActive(true);
        if (_maxTime <= 0) {
            OnClickNoThank();
            co_return;
        }
    }
}

void PopupReborn::ShowTime() {
    if (engine::Text* text = TxtTime.Get()) text->text = std::to_string(_maxTime);
}

void PopupReborn::OnClickAddMoreHearts() {
    // The reward can arrive after the popup has gone, so the callback holds a Ref and checks it
    // instead of capturing a bare this.
    engine::Ref<PopupReborn> self = this;
    AdsManager::Instance()->ShowRewardVideo(
        AdsRewardID::Reborn, AdsEndCardFlow::RewardFor(AdsRewardID::Reborn, [self] {
            if (PopupReborn* popup = self.Get()) popup->Revive();
        }),
        [](AdsStatusShowType status) {
            // Only the end card is offered here: its callbacks lead nowhere.
            if (status == AdsStatusShowType::Show) NativeAdFullManager::ShowEndCard([] {}, [] {});
            else NativeAdFullManager::CloseEndCard();
        });
}

void PopupReborn::Revive() {
    UI_Heart::Instance()->RefillHeart();
    SteveController::Instance()->Reborn();
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
    // Left running, the routine would reach 0 and load the loading scene over the revived player's
    // level.
    StopRoutine("RebornTimeRoutine");
}

void PopupReborn::OnClickNoThank() { engine::World::Current()->LoadScene(std::string(Constants::LoadingScene)); }
