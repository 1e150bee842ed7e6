/*
 * Describes the menu's components to the engine's type registry: each class gets a text name, and
 * chained calls bind further names to its data members and methods. The work is split by menu area
 * into helpers with internal linkage, and RegisterMenuTypes is the one way in. The compiler checks
 * the member pointers but not the strings. Renaming a member in C++ therefore breaks the build
 * until its line here follows, while a changed string compiles and has to be matched by hand
 * wherever that name is looked up.
 */
#include "game/ui/MenuTypes.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/SteveSlot.h"
#include "game/ui/hud/UI_ButtonClassroom.h"
#include "game/ui/hud/UI_ButtonMode.h"
#include "game/ui/hud/UI_ButtonStart.h"
#include "game/ui/hud/UI_ButtonWatchAdsCheck.h"
#include "game/ui/hud/UI_Environment.h"
#include "game/ui/hud/UI_FadeTutorialBegin.h"
#include "game/ui/hud/UI_Marketing.h"
#include "game/ui/hud/UI_Monster.h"
#include "game/ui/hud/UI_MonsterListShow.h"
#include "game/ui/hud/UI_Animal.h"
#include "game/ui/hud/UI_MonsterInClass.h"
#include "game/ui/hud/UI_PanelGold.h"
#include "game/ui/hud/UI_Steve.h"
#include "game/ui/popups/PopupAnimal.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupChallenges.h"
#include "game/ui/popups/PopupDailyReward.h"
#include "game/ui/popups/PopupSkin.h"
#include "game/ui/popups/PopupSkinMonster.h"
#include "game/ui/slots/AnimalSlot.h"
#include "game/ui/slots/ChallengeOneSlot.h"
#include "game/ui/slots/ChallengeThreeSlot.h"
#include "game/ui/slots/ChallengeTwoSlot.h"
#include "game/ui/slots/DailyRewardSlot.h"
#include "game/ui/slots/MonsterSkin.h"
#include "game/ui/slots/MonsterSlot.h"
#include "game/ui/slots/SkinMonsterSlot.h"
#include "game/ui/slots/SkinSlot.h"

namespace {

// A member pointer is formed here, outside the class, so a member has to be accessible from this
// file to be listed. Overloading a listed method makes its plain &Class::Name ambiguous where the
// parameter type is deduced, and the line then needs a cast.
void RegisterMenuWidgets() {
    using engine::RegisterComponent;
    // The class and its registered name are given separately. They are spelled the same throughout
    // this file, and a new entry should keep to that.
    RegisterComponent<UI_PanelGold>("UI_PanelGold").Field("TxtGold", &UI_PanelGold::TxtGold);
    RegisterComponent<SteveSlot>("SteveSlot").Field("Id", &SteveSlot::Id);
    // ShowByEquip is listed as an operation, so it can be reached by name; the slots are plain
    // data.
    RegisterComponent<UI_Steve>("UI_Steve").Field("Slots", &UI_Steve::Slots).Operation("ShowByEquip", &UI_Steve::ShowByEquip);
    RegisterComponent<UI_Animal>("UI_Animal").Field("AnimalList", &UI_Animal::AnimalList);
    // SetSkin and RemoveSkin are both listed, so a skin can be put on and taken off by name.
    RegisterComponent<MonsterSkin>("MonsterSkin")
        .Field("Type", &MonsterSkin::Type)
        .Field("BodyRenderer", &MonsterSkin::BodyRenderer)
        .Field("SkinList", &MonsterSkin::SkinList)
        .Operation("SetSkin", &MonsterSkin::SetSkin)
        .Operation("RemoveSkin", &MonsterSkin::RemoveSkin);
    // "MonsterList" is also a field of the next component. Each name belongs to the chain of its
    // own component, so the two entries bind different members.
    RegisterComponent<UI_MonsterInClass>("UI_MonsterInClass").Field("MonsterList", &UI_MonsterInClass::MonsterList);
    // ShowWithDie and ShowWithWin are two separate operations, so whoever binds one picks the
    // outcome by name and not by an argument.
    RegisterComponent<UI_MonsterListShow>("UI_MonsterListShow")
        .Field("Type", &UI_MonsterListShow::Type)
        .Field("MonsterList", &UI_MonsterListShow::MonsterList)
        .Operation("ShowWithDie", &UI_MonsterListShow::ShowWithDie)
        .Operation("ShowWithWin", &UI_MonsterListShow::ShowWithWin);
    // Show is missing from this chain although the class has it: ButtonMonsterSlot calls it
    // directly from C++ with a monster type.
    RegisterComponent<UI_Monster>("UI_Monster").Field("TimeShowEye", &UI_Monster::TimeShowEye).Field("Slots", &UI_Monster::Slots);
}

void RegisterMenuButtons() {
    using engine::RegisterComponent;
    RegisterComponent<UI_ButtonStart>("UI_ButtonStart").Field("TxtLesson", &UI_ButtonStart::TxtLesson).Field("Hand", &UI_ButtonStart::Hand);
    // Registered with no chain: the type is known by its name, but this entry offers no field to
    // set and no operation to call.
    RegisterComponent<UI_ButtonClassroom>("UI_ButtonClassroom");
    RegisterComponent<UI_ButtonWatchAdsCheck>("UI_ButtonWatchAdsCheck")
        .Field("ValuePanel", &UI_ButtonWatchAdsCheck::ValuePanel)
        .Field("LoadingPanel", &UI_ButtonWatchAdsCheck::LoadingPanel);
    // The three lists are separate entries beside the single ButtonImage and Icon, so filling one
    // list leaves the others as they are.
    RegisterComponent<UI_ButtonMode>("UI_ButtonMode")
        .Field("ButtonImage", &UI_ButtonMode::ButtonImage)
        .Field("Icon", &UI_ButtonMode::Icon)
        .Field("ModeMatList", &UI_ButtonMode::ModeMatList)
        .Field("SpriteList", &UI_ButtonMode::SpriteList)
        .Field("IconList", &UI_ButtonMode::IconList)
        .Operation("Change", &UI_ButtonMode::Change);
    // The skies are single fields and not a list, so another sky needs its own member in the class
    // and its own line here. The numbered names start at Sky2.
    RegisterComponent<UI_Environment>("UI_Environment")
        .Field("SkyBoxType", &UI_Environment::SkyBoxType)
        .Field("SunriseMat", &UI_Environment::SunriseMat)
        .Field("NightMat", &UI_Environment::NightMat)
        .Field("LavaMat", &UI_Environment::LavaMat)
        .Field("Sky2", &UI_Environment::Sky2)
        .Field("Sky3", &UI_Environment::Sky3)
        .Field("Sky4", &UI_Environment::Sky4)
        .Field("Sky5", &UI_Environment::Sky5);
    // UiHideList and UiFadeList are independent fields; an object put in one is not thereby in the
    // other.
    RegisterComponent<UI_Marketing>("UI_Marketing")
        .Field("ColorFade", &UI_Marketing::ColorFade)
        .Field("UiHideList", &UI_Marketing::UiHideList)
        .Field("UiFadeList", &UI_Marketing::UiFadeList);
    // School and classroom each have a panel, a hand and a show operation. A further place would
    // need all three entries.
    RegisterComponent<UI_FadeTutorialBegin>("UI_FadeTutorialBegin")
        .Field("PanelSchool", &UI_FadeTutorialBegin::PanelSchool)
        .Field("PanelClassroom", &UI_FadeTutorialBegin::PanelClassroom)
        .Field("HandSchool", &UI_FadeTutorialBegin::HandSchool)
        .Field("HandClassroom", &UI_FadeTutorialBegin::HandClassroom)
        .Operation("ShowTutorialSchool", &UI_FadeTutorialBegin::ShowTutorialSchool)
        .Operation("ShowTutorialClassroom", &UI_FadeTutorialBegin::ShowTutorialClassroom);
}

// Covers the popup and its cards. The popup offers Show and Hide by name, while a card offers only
// data.
void RegisterDailyReward() {
    using engine::RegisterComponent;
    // Required takes no name, so its place in the chain counts: it stands right after the
    // PopupBase field and has to move with it. The other popups in this file follow the same
    // pattern.
    RegisterComponent<PopupDailyReward>("PopupDailyReward")
        .Field("PopupBase", &PopupDailyReward::PopupBase)
        .Required()
        .Field("Slots", &PopupDailyReward::Slots)
        .Operation("Show", &PopupDailyReward::Show)
        .Operation("Hide", &PopupDailyReward::Hide);
    // The three sprites are fields of each card, so a changed picture has to be set on every card
    // that should show it.
    RegisterComponent<DailyRewardSlot>("DailyRewardSlot")
        .Field("MainImage", &DailyRewardSlot::MainImage)
        .Field("GoldPanel", &DailyRewardSlot::GoldPanel)
        .Field("ClaimPanel", &DailyRewardSlot::ClaimPanel)
        .Field("TxtGold", &DailyRewardSlot::TxtGold)
        .Field("TxtDay", &DailyRewardSlot::TxtDay)
        .Field("LockSprite", &DailyRewardSlot::LockSprite)
        .Field("CurrentSprite", &DailyRewardSlot::CurrentSprite)
        .Field("ClaimSprite", &DailyRewardSlot::ClaimSprite);
}

// The three row types share TxtDescription, Description, ButtonClaim, ClaimPanel, Config and
// OnClickClaim by name only, with no common registration. A change to one of these names has to be
// repeated in all three chains.
void RegisterChallenges() {
    using engine::RegisterComponent;
    // Unlike the daily reward, skin and pet popups, this one lists no collection of cards; it
    // lists a content panel, a requirement panel and the requirement's text.
    RegisterComponent<PopupChallenges>("PopupChallenges")
        .Field("PopupBase", &PopupChallenges::PopupBase)
        .Required()
        .Field("PanelContent", &PopupChallenges::PanelContent)
        .Field("PanelRequire", &PopupChallenges::PanelRequire)
        .Field("TxtRequire", &PopupChallenges::TxtRequire)
        .Operation("Show", &PopupChallenges::Show)
        .Operation("Hide", &PopupChallenges::Hide);
    // TxtDescription and Description are two different members with similar names, and both have
    // to be listed. TxtTimer is found in this row type only.
    RegisterComponent<ChallengeOneSlot>("ChallengeOneSlot")
        .Field("TxtDescription", &ChallengeOneSlot::TxtDescription)
        .Field("TxtTimer", &ChallengeOneSlot::TxtTimer)
        .Field("TxtLevel", &ChallengeOneSlot::TxtLevel)
        .Field("Description", &ChallengeOneSlot::Description)
        .Field("ButtonClaim", &ChallengeOneSlot::ButtonClaim)
        .Field("ClaimPanel", &ChallengeOneSlot::ClaimPanel)
        .Operation("Config", &ChallengeOneSlot::Config)
        .Operation("OnClickClaim", &ChallengeOneSlot::OnClickClaim);
    // TxtChest stands where the other two row types have TxtLevel.
    RegisterComponent<ChallengeTwoSlot>("ChallengeTwoSlot")
        .Field("TxtDescription", &ChallengeTwoSlot::TxtDescription)
        .Field("TxtChest", &ChallengeTwoSlot::TxtChest)
        .Field("Description", &ChallengeTwoSlot::Description)
        .Field("ButtonClaim", &ChallengeTwoSlot::ButtonClaim)
        .Field("ClaimPanel", &ChallengeTwoSlot::ClaimPanel)
        .Operation("Config", &ChallengeTwoSlot::Config)
        .Operation("OnClickClaim", &ChallengeTwoSlot::OnClickClaim);
    RegisterComponent<ChallengeThreeSlot>("ChallengeThreeSlot")
        .Field("TxtDescription", &ChallengeThreeSlot::TxtDescription)
        .Field("TxtLevel", &ChallengeThreeSlot::TxtLevel)
        .Field("Description", &ChallengeThreeSlot::Description)
        .Field("ButtonClaim", &ChallengeThreeSlot::ButtonClaim)
        .Field("ClaimPanel", &ChallengeThreeSlot::ClaimPanel)
        .Operation("Config", &ChallengeThreeSlot::Config)
        .Operation("OnClickClaim", &ChallengeThreeSlot::OnClickClaim);
}

// The hero and monster halves run in parallel but are registered separately, so a change meant for
// both has to be made twice.
void RegisterSkins() {
    using engine::RegisterComponent;
    // Init is listed beside Show, so it can also be called by name on its own.
    RegisterComponent<PopupSkin>("PopupSkin")
        .Field("PopupBase", &PopupSkin::PopupBase)
        .Required()
        .Field("Slots", &PopupSkin::Slots)
        .Operation("Show", &PopupSkin::Show)
        .Operation("Init", &PopupSkin::Init)
        .Operation("Hide", &PopupSkin::Hide);
    // PanelChallenge is the one field here that the monster card lacks.
    RegisterComponent<SkinSlot>("SkinSlot")
        .Field("TxtGold", &SkinSlot::TxtGold)
        .Field("TxtWatchAds", &SkinSlot::TxtWatchAds)
        .Field("ButtonWatchAds", &SkinSlot::ButtonWatchAds)
        .Field("ButtonBuy", &SkinSlot::ButtonBuy)
        .Field("ButtonEquip", &SkinSlot::ButtonEquip)
        .Field("EquipIcon", &SkinSlot::EquipIcon)
        .Field("LockIcon", &SkinSlot::LockIcon)
        .Field("PanelChallenge", &SkinSlot::PanelChallenge)
        .Operation("OnClickBuy", &SkinSlot::OnClickBuy)
        .Operation("OnClickWatchAds", &SkinSlot::OnClickWatchAds)
        .Operation("OnClickEquip", &SkinSlot::OnClickEquip);
    RegisterComponent<PopupSkinMonster>("PopupSkinMonster")
        .Field("PopupBase", &PopupSkinMonster::PopupBase)
        .Required()
        .Field("Slots", &PopupSkinMonster::Slots)
        .Operation("Show", &PopupSkinMonster::Show)
        .Operation("Init", &PopupSkinMonster::Init)
        .Operation("Hide", &PopupSkinMonster::Hide);
    // Adds ButtonRemove and OnClickUnEquip to what the hero card has. The button and its operation
    // use different words, so a search for one does not find the other.
    RegisterComponent<SkinMonsterSlot>("SkinMonsterSlot")
        .Field("TxtGold", &SkinMonsterSlot::TxtGold)
        .Field("TxtWatchAds", &SkinMonsterSlot::TxtWatchAds)
        .Field("ButtonWatchAds", &SkinMonsterSlot::ButtonWatchAds)
        .Field("ButtonBuy", &SkinMonsterSlot::ButtonBuy)
        .Field("ButtonEquip", &SkinMonsterSlot::ButtonEquip)
        .Field("ButtonRemove", &SkinMonsterSlot::ButtonRemove)
        .Field("EquipIcon", &SkinMonsterSlot::EquipIcon)
        .Field("LockIcon", &SkinMonsterSlot::LockIcon)
        .Operation("OnClickBuy", &SkinMonsterSlot::OnClickBuy)
        .Operation("OnClickWatchAds", &SkinMonsterSlot::OnClickWatchAds)
        .Operation("OnClickEquip", &SkinMonsterSlot::OnClickEquip)
        .Operation("OnClickUnEquip", &SkinMonsterSlot::OnClickUnEquip);
}

// The popup pages through the pets, and the card carries the buy, claim and equip controls.
void RegisterPets() {
    using engine::RegisterComponent;
    // This AnimalList is the popup's own member; UI_Animal registers another under the same name,
    // and setting one does not fill the other.
    RegisterComponent<PopupAnimal>("PopupAnimal")
        .Field("PopupBase", &PopupAnimal::PopupBase)
        .Required()
        .Field("AnimalList", &PopupAnimal::AnimalList)
        .Operation("Show", &PopupAnimal::Show)
        .Operation("ShowById", &PopupAnimal::ShowById)
        .Operation("OnClickNext", &PopupAnimal::OnClickNext)
        .Operation("OnClickPrev", &PopupAnimal::OnClickPrev)
        .Operation("Hide", &PopupAnimal::Hide);
    // Show is an operation of this card, which the two skin cards do not offer. OnClickWatchAds
    // has no button field named after it, so the link cannot be found by name here.
    RegisterComponent<AnimalSlot>("AnimalSlot")
        .Field("TxtCoin", &AnimalSlot::TxtCoin)
        .Field("ButtonBuy", &AnimalSlot::ButtonBuy)
        .Field("ButtonClaim", &AnimalSlot::ButtonClaim)
        .Field("ButtonEquip", &AnimalSlot::ButtonEquip)
        .Field("PanelEquip", &AnimalSlot::PanelEquip)
        .Operation("Show", &AnimalSlot::Show)
        .Operation("OnClickBuy", &AnimalSlot::OnClickBuy)
        .Operation("OnClickWatchAds", &AnimalSlot::OnClickWatchAds)
        .Operation("OnClickEquip", &AnimalSlot::OnClickEquip);
}

} // namespace

// The helpers cannot be called from outside this file, so a new group stays unregistered until it
// is added here.
void RegisterMenuTypes() {
    RegisterMenuWidgets();
    RegisterMenuButtons();
    RegisterDailyReward();
    RegisterChallenges();
    RegisterSkins();
    RegisterPets();
}
