/*
 * Settles a won level and then leads out of the scene. Show computes points and gold, stores them,
 * and keeps the gold in _totalGold, which X3Gold later uses as the size of one share. The exits
 * run as chains of callbacks, ad first, then fade, then scene load, and hold the popup through a
 * Ref because it may be gone when they fire. Show must come before Next, since Next replaces the
 * current lesson and monster that Show credits.
 */
#include "game/ui/popups/PopupWin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/data/ChooseLessonModels.h"
#include "game/data/Constants.h"
#include "game/data/Counters.h"
#include "game/data/GameModels.h"
#include "game/data/LessonUtils.h"
#include "game/data/MonsterChooseModels.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundUtils.h"
#include "game/foundation/StringUtils.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/services/ads/AdsEndCardFlow.h"
#include "game/services/ads/AdsFadeIn.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_CollectEffect.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupBase.h"

#include <string>

namespace {
void Load(std::string_view scene) { engine::World::Current()->LoadScene(std::string(scene)); }
} // namespace

// The flag is set before any work, so a second call in the same scene pays nothing. The manager's
// routines are stopped before TotalTime is read, so the label and the leaderboard row get the same
// time.
void PopupWin::Show() {
    if (_isCredited) return;
    _isCredited = true;
    GameManager* manager = GameManager::Instance();
    manager->StopAllRoutines();
    if (Quillon::SoundManager* sound = Quillon::SoundManager::Instance()) sound->StopAllMusic();
    SoundUtils::Win();
    SoundUtils::Clap();
    if (::PopupBase* base = PopupBase.Get()) base->Show();
    for (auto& entry : HideList)
        if (engine::GameObject* o = entry.Get()) o->SetActive(false);
    _point = LessonUtils::CalPoint(UI_Heart::Instance()->GetNumberDie());
    _totalGold = UI_Gold::Instance()->TotalGoldClaim();
    if (engine::Text* text = TxtGoldClaim.Get()) text->text = std::to_string(_totalGold);
    GameModels::SetMoney(_totalGold);
    if (engine::Text* text = TxtTime.Get()) text->text = StringUtils::ConvertSecondTo_M_S(manager->TotalTime());
    GameModels::AddLeaderboard(GameModels::CurrentMonsterIndex, _point, manager->TotalTime());
    // Effects start half a second apart: indexes 0, 1 and 2 wait 0.1, 0.6 and 1.1 s.
    for (std::size_t i = 0; i < EffectList.size(); ++i)
        StartRoutine("EffectRoutine", EffectRoutine(static_cast<int>(i), static_cast<float>(i) * 0.5f + 0.1f));
    MonsterChooseModels::IncrementMonsterLevelProgress(MonsterChooseModels::SelectedMonsterId);
    ChooseLessonModels::IncrementMonsterIdForLesson(GameModels::CurrentLessonId);
}

void PopupWin::Hide() {
    if (::PopupBase* base = PopupBase.Get()) base->Hide();
}

// The index is checked after the wait, because the list is read only then.
engine::Routine PopupWin::EffectRoutine(int i, float time) {
    co_await engine::WaitSeconds(time);
    if (i >= 0 && static_cast<std::size_t>(i) < EffectList.size())
        if (engine::GameObject* effect = EffectList[static_cast<std::size_t>(i)].Get()) effect->SetActive(true);
}

void PopupWin::OnClickNext() {
    engine::Ref<PopupWin> self = this;
    AdsManager::Instance()->ShowInter(AdsEndCardFlow::ForInterstitial([self] {
        AdsFadeIn::Instance()->Show([self] {
            if (PopupWin* popup = self.Get()) popup->Next();
        });
    }));
}

void PopupWin::OnClickMenu() {
    AdsManager::Instance()->ShowInter(AdsEndCardFlow::ForInterstitial([] {
        AdsFadeIn::Instance()->Show([] { Load(Constants::MenuScene); });
    }));
}

// Two callbacks go to the ad: one pays the reward, the other moves on after a displayed ad. They
// are separate so that an ad closed without a reward still leads on.
void PopupWin::OnClickX3Gold() {
    engine::Ref<PopupWin> self = this;
    // A displayed ad leads on to the next level, earned or not; one that never showed does not.
    AdsStatusCallback flow = AdsEndCardFlow::ForDisplayedRewarded([self] {
        AdsFadeIn::Instance()->Show([self] {
            if (PopupWin* popup = self.Get()) popup->Next();
        });
    });
    AdsManager::Instance()->ShowRewardVideo(AdsRewardID::X3Gold, AdsEndCardFlow::RewardFor(AdsRewardID::X3Gold, [self] {
        if (PopupWin* popup = self.Get()) popup->X3Gold();
    }), flow);
}

// Show has already saved one share, so only two more are added here. With 40 gold the label reads
// 120 and 80 is added to the money. The 2LL makes the doubling 64-bit, so a large total does not
// overflow int before ClampedAdd gets it.
void PopupWin::X3Gold() {
    if (_isX3Credited) return;
    _isX3Credited = true;
    const int shown = ClampedAdd(_totalGold, 2LL * _totalGold);
    if (engine::Text* text = TxtGoldClaim.Get()) text->text = std::to_string(shown);
    GameModels::SetMoney(ClampedAdd(_totalGold, _totalGold));
    UI_CollectEffect::Instance()->Show();
    if (engine::GameObject* button = ButtonX3.Get()) button->SetActive(false);
    SoundUtils::ChestOpen();
}

// The monster is looked up after Show has moved the lesson's rotation on, so drawing the same
// lesson again uses the advanced entry.
void PopupWin::Next() {
    const int lesson = engine::Random::Shared().Range(0, 5);
    GameModels::CurrentLessonId = lesson;
    GameModels::CurrentMonsterIndex = ChooseLessonModels::GetMonsterIdForLesson(lesson);
    Load(Constants::LoadingScene);
}
