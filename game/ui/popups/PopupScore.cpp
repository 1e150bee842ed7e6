/*
 * Shows the lesson's result, or first sends the player to a skin offer, and leads on to the win
 * popup. Show can therefore run twice for one result: PopupSkinClaim::Hide sets IsIgnoreSkinClaim
 * and calls it again, and that second pass fills the card. _isPassed keeps the recording to one
 * time, and _isShown lets Hide act just for a card that was really opened.
 */
#include "game/ui/popups/PopupScore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameModels.h"
#include "game/data/LessonModels.h"
#include "game/data/LessonUtils.h"
#include "game/data/SkinMonsterModels.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/flow/HerobrineContent.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupSkinClaim.h"
#include "game/ui/popups/PopupWin.h"

#include <string>

namespace {
bool OffersSkin(int monster) { return monster == 1 || monster == 4 || monster == 6; }
} // namespace

void PopupScore::Show() {
    GameManager* manager = GameManager::Instance();
    // Reset first, so a claim from an earlier call cannot survive when the current monster offers
    // no skin.
    manager->SetSkinClaimId(GameEnum::MonsterType::None);
    const int monster = GameModels::CurrentMonsterIndex;
    if (OffersSkin(monster)) manager->SetSkinClaimId(static_cast<GameEnum::MonsterType>(monster));
    const GameEnum::MonsterType claim = manager->SkinClaimId();
    // The claim is worked out anew on each call, so after a declined offer the skin is still not
    // owned; without IsIgnoreSkinClaim the two popups would keep reopening each other.
    if (static_cast<int>(claim) >= 0 && !SkinMonsterModels::IsBuy(claim) && !IsIgnoreSkinClaim) {
        PopupSkinClaim::Instance()->Show();
        // Leaves before _isShown and _isPassed are set: nothing is recorded yet, and a Hide in
        // this state does nothing.
        return;
    }

    if (::PopupBase* base = PopupBase.Get()) base->Show();
    _isShown = true;
    const int lesson = GameModels::CurrentLessonId;
    // Lesson ids count from zero, so id 0 reads "LESSON 1".
    if (engine::Text* text = TxtLesson.Get()) text->text = "LESSON " + std::to_string(lesson + 1);
    if (engine::Text* text = TxtLessonTitle.Get())
        if (const LessonConfig* config = LessonModels::GetConfig(lesson)) text->text = std::string(config->Title);
    const int points = LessonUtils::CalPoint(UI_Heart::Instance()->GetNumberDie());
    if (engine::Text* text = TxtScore.Get()) text->text = LessonUtils::ConvertPointToString(points);
    // A negative monster index turns into a huge unsigned value, fails the size check below and
    // leaves the avatar's sprite as it was.
    const std::size_t figure = GameModels::IsHerobrine ? 8 : static_cast<std::size_t>(monster);
    if (engine::Image* avatar = Avatar.Get(); avatar && figure < AvatarSpriteList.size())
        avatar->sprite = AvatarSpriteList[figure];
    if (!_isPassed) {
        _isPassed = true;
        HerobrineContent::Instance()->PopupScore(points);
    }
    SoundUtils::PopupScore();
    if (engine::GameObject* touch = ButtonTouch.Get()) touch->SetActive(false);
    // Restarts the delay on a repeated Show, so an earlier routine cannot bring the touch control
    // back too soon.
    StopRoutine("TouchRoutine");
    StartRoutine("TouchRoutine", TouchRoutine());
    AdsManager::Instance()->ShowMRect();
}

engine::Routine PopupScore::TouchRoutine() {
    co_await engine::WaitSeconds(TouchDelay);
    if (engine::GameObject* touch = ButtonTouch.Get()) touch->SetActive(true);
}

void PopupScore::Hide() {
    // A second tap would otherwise open the win popup again.
    if (!_isShown) return;
    _isShown = false;
    if (::PopupBase* base = PopupBase.Get()) base->Exit();
    AdsManager::Instance()->HideMRect();
    PopupWin::Instance()->Show();
}
