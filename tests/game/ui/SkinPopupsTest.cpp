/*
 * Tests the hero and monster skin popups as a player meets them: a test seeds ownership records or
 * money, shows a popup, presses card buttons and reads back the visible parts as one string such
 * as "Lock Watch 1/2". The fixture builds a card and a model for each table row, so the effect of
 * a press can be checked on the card and on the figure it dresses. Ad tests call StartAds before
 * the press, and WatchAd then plays the ad through. Ownership, the worn hero skin and the ad cap
 * are reached through static members rather than through the fixture's own fields.
 */
#include "MenuFixture.h"

#include "engine/anim/Animator.h"
#include "engine/render/RenderComponents.h"
#include "game/data/GameEnum.h"
#include "game/data/SkinModels.h"
#include "game/data/SkinMonsterModels.h"
#include "game/ui/hud/SteveSlot.h"
#include "game/ui/hud/UI_MonsterInClass.h"
#include "game/ui/hud/UI_Steve.h"
#include "game/ui/popups/PopupSkin.h"
#include "game/ui/popups/PopupSkinMonster.h"
#include "game/ui/slots/MonsterSkin.h"
#include "game/ui/slots/SkinMonsterSlot.h"
#include "game/ui/slots/SkinSlot.h"

#include <algorithm>
#include <cmath>

namespace menu_test {
namespace {

using MonsterType = GameEnum::MonsterType;

// What a card shows, as the player reads it: the parts that are on, with their texts.
std::string Describe(std::initializer_list<std::pair<const char*, engine::GameObject*>> parts,
                     const engine::Text* watchAds, const engine::Text* gold) {
    // Names come out in the caller's order, joined by single spaces, so expected strings must
    // follow that order. An empty result means that no listed part is on.
    std::string shown;
    for (const auto& [name, object] : parts) {
        // A part that was never set counts as switched off. Only the part's own flag is read, so a
        // card still reads normally while the panel above it is inactive.
        if (!object || !object->activeSelf()) continue;
        if (!shown.empty()) shown += " ";
        shown += name;
        // The name is a plain character pointer, so it is wrapped to compare the text and not the
        // address. The label is read only when its button is on, giving for example "Watch 1/2" or
        // "Buy 5000".
        if (std::string_view(name) == "Watch") shown += " " + watchAds->text;
        if (std::string_view(name) == "Buy") shown += " " + gold->text;
    }
    return shown;
}

// Both skin popups with a card per table row, the menu hero preview with a model per hero
// skin, and the classroom models of the six monsters with skins, each wearing "plain" or "skin".
class SkinPopups : public MenuTest {
protected:
    // A skin card with the parts both kinds of card have.
    template <class Slot>
    Slot& Card(engine::GameObject& object) {
        // The template reaches these fields by name, so both slot types must keep the same
        // spelling for them.
        Slot& card = object.AddComponent<Slot>();
        card.TxtGold = &Label(object, "Gold");
        card.TxtWatchAds = &Label(object, "Ads");
        card.ButtonWatchAds = &Part(object, "Watch");
        card.ButtonBuy = &Part(object, "Buy");
        card.ButtonEquip = &Part(object, "Equip");
        card.EquipIcon = &Part(object, "Equipped");
        card.LockIcon = &Part(object, "Lock");
        return card;
    }

    SkinPopups() {
        PopupBase& heroBase = MakePopupBase("Skins");
        hero = &heroBase.gameObject().AddComponent<PopupSkin>();
        hero->PopupBase = &heroBase;
        steve = &Make<UI_Steve>("Steve");
        // Cards are added in table order and Hero uses a skin id as an index, so the ids in the
        // table must run 0, 1, 2 and so on without a gap.
        for (const SkinConfig& row : SkinModels::DataList) {
            engine::GameObject& object = Part(Panel(heroBase), "Skin" + std::to_string(row.Id));
            SkinSlot& card = Card<SkinSlot>(object);
            card.PanelChallenge = &Part(object, "Challenge");
            card.PanelChallenge.Get()->SetActive(false);  // the cover of challenge rows only
            hero->Slots.push_back(&card);
            // A second list, separate from the popup's Slots, keeps Hero(id) pointing at the same
            // card even when a test inserts a gap into Slots.
            heroCards.push_back(&card);
            SteveSlot& model = Part(steve->gameObject(), "Model" + std::to_string(row.Id)).AddComponent<SteveSlot>();
            model.Id = row.Id;
            steve->Slots.push_back(&model);
        }

        PopupBase& monsterBase = MakePopupBase("MonsterSkins");
        monster = &monsterBase.gameObject().AddComponent<PopupSkinMonster>();
        monster->PopupBase = &monsterBase;
        classroom = &Make<UI_MonsterInClass>("Classroom");
        for (const SkinMonsterConfig& row : SkinMonsterModels::DataList) {
            const std::string name = "Monster" + std::to_string(static_cast<int>(row.MonsterType));
            engine::GameObject& object = Part(Panel(monsterBase), name);
            SkinMonsterSlot& card = Card<SkinMonsterSlot>(object);
            card.ButtonRemove = &Part(object, "Remove");
            monster->Slots.push_back(&card);
            monsterCards.push_back(&card);
            engine::GameObject& figure = Part(classroom->gameObject(), name + "Model");
            MonsterSkin& skin = figure.AddComponent<MonsterSkin>();
            skin.Type = row.MonsterType;
            engine::Renderer& body = figure.AddComponent<engine::Renderer>();
            // A name that differs from both entries of SkinList lets a test tell a model that was
            // never dressed from one that was put back to its plain look.
            body.material = Material("authored");
            skin.BodyRenderer = &body;
            // The order matters: the plain look comes first and the skin second.
            skin.SkinList = {Material("plain"), Material("skin")};
            classroom->MonsterList.push_back(&skin);
        }
        Frame();
    }
    // Each call makes a fresh material, so two with the same name are still different objects; the
    // tests therefore compare names.
    static engine::Material Material(const std::string& name) {
        auto data = std::make_shared<engine::MaterialData>();
        data->name = name;
        return engine::Material(data);
    }

    SkinSlot& Hero(int id) { return *heroCards[static_cast<std::size_t>(id)]; }
    SkinMonsterSlot& Monster(MonsterType type) {
        // Cards whose _c is null are passed over. The result is dereferenced without a check for
        // the end, so some card must already hold the type; the tests show the monster popup
        // before they call this.
        return **std::find_if(monsterCards.begin(), monsterCards.end(), [&](SkinMonsterSlot* c) { return c->_c && c->_c->MonsterType == type; });
    }
    std::string Shows(int id) {
        SkinSlot& c = Hero(id);
        // A card should be in one state, so parts of two states left on together, such as Equipped
        // with Equip, would show up as extra words and fail the comparison.
        return Describe({{"Equipped", c.EquipIcon.Get()}, {"Equip", c.ButtonEquip.Get()}, {"Lock", c.LockIcon.Get()},
                         {"Watch", c.ButtonWatchAds.Get()}, {"Buy", c.ButtonBuy.Get()}, {"Challenge", c.PanelChallenge.Get()}},
                        c.TxtWatchAds.Get(), c.TxtGold.Get());
    }
    std::string Shows(MonsterType type) {
        SkinMonsterSlot& c = Monster(type);
        // Equipped is listed as well as Remove, so a worn monster skin that reads just "Remove"
        // also proves that the Equipped icon is off.
        return Describe({{"Equipped", c.EquipIcon.Get()}, {"Remove", c.ButtonRemove.Get()}, {"Equip", c.ButtonEquip.Get()},
                         {"Lock", c.LockIcon.Get()}, {"Watch", c.ButtonWatchAds.Get()}, {"Buy", c.ButtonBuy.Get()}},
                        c.TxtWatchAds.Get(), c.TxtGold.Get());
    }
    // The preview models on show, by skin id.
    std::vector<int> HeroOnShow() const {
        // Returning a list and not a single id makes a test fail when two models are on at once or
        // when none is.
        std::vector<int> ids;
        for (const auto& ref : steve->Slots)
            if (ref.Get()->gameObject().activeSelf()) ids.push_back(ref.Get()->Id);
        return ids;
    }
    std::string Wears(MonsterType type) const {
        // The empty string stands for a type without a model and cannot match any of the material
        // names used here.
        for (const auto& ref : classroom->MonsterList)
            if (ref.Get()->Type == type) return ref.Get()->BodyRenderer.Get()->material.name();
        return "";
    }
    static std::size_t Count(const std::vector<std::string>& list, const std::string& name) {
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), name));
    }

    PopupSkin* hero = nullptr;
    PopupSkinMonster* monster = nullptr;
    UI_Steve* steve = nullptr;
    UI_MonsterInClass* classroom = nullptr;
    std::vector<SkinSlot*> heroCards;
    std::vector<SkinMonsterSlot*> monsterCards;
};

// ---------------------------------------------------------------- the card tables

TEST_F(SkinPopups, EveryHeroCardShowsTheOneStateItsRecordGives) {
    // A hero record holds the skin id, the number of ads watched and whether the skin is claimed.
    // Which skin is worn is kept apart from the records, in EquipId.
    auto& owners = Ensure(SkinModels::GetData().Owners);
    owners.push_back({1, 1, true});   // claimed, not worn
    owners.push_back({3, 1, false});  // one of two ads
    owners.push_back({4, 0, true});   // bought, and worn
    SkinModels::GetData().EquipId = 4;
    hero->Show();
    // Card 0 has no record here and still reads as owned, so the starter skin does not depend on
    // one.
    EXPECT_EQ(Shows(0), "Equip") << "the starter skin, no longer worn";
    EXPECT_EQ(Shows(1), "Equip");
    EXPECT_EQ(Shows(2), "Lock Buy 5000");
    EXPECT_EQ(Shows(3), "Lock Watch 1/2");
    EXPECT_EQ(Shows(4), "Equipped");
    EXPECT_EQ(Shows(5), "Lock Watch 0/3");
    EXPECT_EQ(Shows(19), "Lock Watch 0/5");
    EXPECT_EQ(HeroOnShow(), std::vector<int>{4});
    // The checks above name only some of the rows; this pass makes sure that no row of the table
    // leaves its card blank.
    for (const SkinConfig& row : SkinModels::DataList) EXPECT_FALSE(Shows(row.Id).empty()) << row.Id;
}

TEST_F(SkinPopups, EveryMonsterCardShowsTheOneStateItsRecordGivesAndDressesItsModel) {
    auto& owners = Ensure(SkinMonsterModels::GetData().Owners);
    // Monster records carry a fourth value that says whether the skin is worn, since each monster
    // type is dressed independently of the others.
    owners.push_back({MonsterType::Creeper, 1, true, true});
    owners.push_back({MonsterType::Elderman, 1, false, false});
    owners.push_back({MonsterType::Skeleton, 1, true, false});
    monster->Show();
    EXPECT_EQ(Shows(MonsterType::Creeper), "Remove");
    EXPECT_EQ(Wears(MonsterType::Creeper), "skin");
    // Elderman needs two ads, so one watched ad keeps the card locked at 1/2, while Creeper and
    // Skeleton are already claimed with one.
    EXPECT_EQ(Shows(MonsterType::Elderman), "Lock Watch 1/2");
    EXPECT_EQ(Shows(MonsterType::Skeleton), "Equip");
    EXPECT_EQ(Wears(MonsterType::Skeleton), "plain") << "a claimed skin that is off restores the plain look";
    EXPECT_EQ(Shows(MonsterType::Wither), "Lock Watch 0/2");
    EXPECT_EQ(Wears(MonsterType::Wither), "authored") << "no record: the scene's material stays";
    EXPECT_EQ(Shows(MonsterType::Zombie), "Lock Watch 0/1");
    EXPECT_EQ(Shows(MonsterType::ZombiePig), "Lock Watch 0/2");
}

TEST_F(SkinPopups, AChallengeRowIsCoveredUntilTheChallengeGrantsIt) {
    // Static storage keeps this hand-made row alive for as long as the card might refer to it.
    static constexpr SkinConfig prize{12, 2, 0, GameEnum::SkinType::Challenge};
    SkinSlot& card = Hero(12);
    // The fixture switched the cover off, so it is turned on here to stand for a challenge card as
    // the scene has it.
    card.PanelChallenge.Get()->SetActive(true);
    card.Config(prize);
    EXPECT_EQ(Shows(12), "Challenge");
    // The grant is a claimed record with no ads watched. The second Config must then take the
    // cover away, because a cover left on would add "Challenge" to the text.
    Ensure(SkinModels::GetData().Owners).push_back({12, 0, true});
    card.Config(prize);
    EXPECT_EQ(Shows(12), "Equip");
}

TEST_F(SkinPopups, CardsBeyondTheTableAndMissingCardsAreSkipped) {
    // Rows are matched to slots by position, so the empty slot at index 2 uses up row 2. The card
    // that Hero(2) returns now sits at index 3 and shows row 3, and the one after it shows row 4
    // with its price of 10000.
    hero->Slots.insert(hero->Slots.begin() + 2, engine::Ref<SkinSlot>());  // a card the scene left unset
    hero->Slots.push_back(&Make<SkinSlot>("Spare"));
    hero->Show();
    EXPECT_EQ(Shows(0), "Equipped");
    EXPECT_EQ(Shows(2), "Lock Watch 0/2") << "the card after the gap shows the next row";
    EXPECT_EQ(Shows(3), "Lock Buy 10000");
    EXPECT_EQ(hero->Slots.back().Get()->_c, nullptr) << "a spare card gets no row";
}

// ---------------------------------------------------------------- gold

TEST_F(SkinPopups, EnoughGoldBuysEquipsAndTakesThePrice) {
    StartAds();
    AdsCapping::IsCanShowInter = true;
    // Exactly the price of skin 2, so the purchase must succeed on equality and leave 0. The next
    // test starts one coin short, at 4999, to cover the other side of the limit.
    SetMoney(5000);
    hero->Show();
    Hero(2).OnClickBuy();
    EXPECT_EQ(Shows(2), "Equipped");
    EXPECT_EQ(Shows(0), "Equip") << "the mark moves in the same refresh";
    EXPECT_EQ(HeroOnShow(), std::vector<int>{2});
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(GoldText(), "0");
    EXPECT_EQ(Count(Heard(), "sfx_buy"), 1u);
}

TEST_F(SkinPopups, TooLittleGoldClosesThePopupAtOnceWithoutAnAdOrASale) {
    StartAds();
    // Interstitials are allowed here, so the count of 0 below means the popup did not ask for one
    // and not that the cap held it back.
    AdsCapping::IsCanShowInter = true;
    SetMoney(4999);
    hero->Show();
    Frames(20);
    Hero(2).OnClickBuy();
    // No frame is stepped between the press and this check, so a popup that closes through its
    // hide tween would still be active here.
    EXPECT_FALSE(Panel(*hero->PopupBase.Get()).activeSelf()) << "closed without the animation";
    // These frames give a delayed ad request time to reach the log before it is counted.
    Frames(5);
    EXPECT_EQ(sdks.mediation.log().CountCalls("ShowInterstitial"), 0u);
    EXPECT_EQ(Money(), 4999);
    EXPECT_FALSE(SkinModels::IsBuy(2));
    EXPECT_TRUE(Heard().empty());
}

// ---------------------------------------------------------------- rewarded ads

TEST_F(SkinPopups, AThreeAdHeroSkinCountsEachPaidAdAndIsOwnedButNotWornAfterTheThird) {
    StartAds();
    NativeCard& endCard = EndCard();
    hero->Show();
    // One expected text per ad: the first two raise the counter, and the third replaces lock and
    // counter with the Equip button.
    for (const char* expected : {"Lock Watch 1/3", "Lock Watch 2/3", "Equip"}) {
        Hero(5).OnClickWatchAds();
        EXPECT_TRUE(endCard.EndCardShown()) << "the end card is asked for when the ad shows";
        WatchAd();
        EXPECT_FALSE(endCard.EndCardShown()) << "and closed with the ad";
        EXPECT_EQ(Shows(5), expected);
    }
    // Still the starter skin: finishing the ads grants ownership, and wearing the skin takes a
    // separate press on Equip.
    EXPECT_EQ(SkinModels::GetData().EquipId, 0);
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Heard().empty()) << "the ad path plays no sound";
}

TEST_F(SkinPopups, AMonsterSkinIsWornAfterItsFirstAdOrOwnedAfterItsSecond) {
    StartAds();
    monster->Show();
    Monster(MonsterType::Creeper).OnClickWatchAds();
    WatchAd();
    EXPECT_EQ(Shows(MonsterType::Creeper), "Remove");
    EXPECT_EQ(Wears(MonsterType::Creeper), "skin");
    // The two types end differently: Creeper needs one ad and is worn at once, while Elderman
    // needs two and is then owned but switched off, which sets its model to "plain" and no longer
    // "authored".
    Monster(MonsterType::Elderman).OnClickWatchAds();
    WatchAd();
    EXPECT_EQ(Shows(MonsterType::Elderman), "Lock Watch 1/2");
    Monster(MonsterType::Elderman).OnClickWatchAds();
    WatchAd();
    EXPECT_EQ(Shows(MonsterType::Elderman), "Equip");
    EXPECT_EQ(Wears(MonsterType::Elderman), "plain");
}

// Adds an ad outcome as the parameter, so the scene is built anew for each way in which an ad can
// end without a reward.
class UnpaidAds : public SkinPopups, public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(UnpaidAds, AnAdThatDoesNotPayLeavesEveryCardAsItWasAndTheEndCardClosed) {
    StartAds(GetParam().fill, GetParam().displays, GetParam().reward);
    NativeCard& endCard = EndCard();
    hero->Show();
    monster->Show();
    Hero(5).OnClickWatchAds();
    // The frames and CloseCard let the hero request play out before the monster card makes its
    // own, so the two requests do not overlap.
    Frame();
    CloseCard(3);
    Frames(3);
    Monster(MonsterType::Zombie).OnClickWatchAds();
    Frame();
    CloseCard(3);
    Frames(3);
    EXPECT_EQ(Shows(5), "Lock Watch 0/3");
    EXPECT_EQ(Shows(MonsterType::Zombie), "Lock Watch 0/1");
    // The text 0/3 could also come from a record with a count of zero; these checks demand that no
    // record was created at all.
    EXPECT_EQ(SkinModels::GetOwner(5), nullptr);
    EXPECT_EQ(SkinMonsterModels::GetOwner(MonsterType::Zombie), nullptr);
    EXPECT_FALSE(endCard.EndCardShown());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UnpaidAds,
                         UnpaidAdOutcomes(), AdOutcomeName);

TEST_F(SkinPopups, WithoutAnEndCardInTheSceneAPaidAdStillCountsAndNoCardIsMade) {
    StartAds();
    hero->Show();
    // EndCard is not called in this test, so the ad runs in a scene without one. Skin 1 needs a
    // single ad, which takes the card straight to Equip.
    Hero(1).OnClickWatchAds();
    WatchAd();
    EXPECT_EQ(Shows(1), "Equip");
    // The search covers the world after the ad has finished, so a manager created on demand along
    // the way would be found here.
    EXPECT_EQ(world.FindFirst<NativeAdFullManager>(), nullptr);
}

TEST_F(SkinPopups, ARewardForAnotherRequestIsIgnored) {
    StartAds();
    hero->Show();
    Hero(5).OnClickWatchAds();
    // Calls the reward handler directly with the monster popup's id while the hero card's request
    // is open. Without a check of the id, the counter would move to 1/3.
    ads->RewardCallback(AdsRewardID::SkinMonster);
    EXPECT_EQ(Shows(5), "Lock Watch 0/3");
}

// ---------------------------------------------------------------- equip, remove, close

TEST_F(SkinPopups, EquippingMovesTheMarkAndThePreview) {
    // Skin 1 starts out claimed while the starter skin is worn, so a single press has to change
    // both cards and swap the preview model.
    Ensure(SkinModels::GetData().Owners).push_back({1, 1, true});
    hero->Show();
    Hero(1).OnClickEquip();
    EXPECT_EQ(Shows(1), "Equipped");
    EXPECT_EQ(Shows(0), "Equip");
    EXPECT_EQ(HeroOnShow(), std::vector<int>{1});
    EXPECT_EQ(Count(Heard(), "sfx_equip_skin"), 1u);
}

TEST_F(SkinPopups, MonsterSkinsAreWornPerTypeAndRemovingOneLeavesTheOther) {
    auto& owners = Ensure(SkinMonsterModels::GetData().Owners);
    // Both skins start claimed but off, so any skin material seen later comes from the presses in
    // this test.
    owners.push_back({MonsterType::Creeper, 1, true, false});
    owners.push_back({MonsterType::Zombie, 1, true, false});
    monster->Show();
    Monster(MonsterType::Creeper).OnClickEquip();
    Monster(MonsterType::Zombie).OnClickEquip();
    EXPECT_EQ(Wears(MonsterType::Creeper), "skin");
    EXPECT_EQ(Wears(MonsterType::Zombie), "skin");
    Monster(MonsterType::Creeper).OnClickUnEquip();
    EXPECT_EQ(Shows(MonsterType::Creeper), "Equip");
    EXPECT_EQ(Wears(MonsterType::Creeper), "plain");
    EXPECT_EQ(Shows(MonsterType::Zombie), "Remove");
    EXPECT_EQ(Wears(MonsterType::Zombie), "skin");
    // The two sounds belong to the two equip presses; a third would mean that removing had played
    // one as well.
    EXPECT_EQ(Count(Heard(), "sfx_equip_skin"), 2u) << "removing is silent";
}

TEST_F(SkinPopups, ClosingAsksForAnInterstitialAndClosesEitherWay) {
    StartAds();
    NativeCard& endCard = EndCard();
    hero->Show();
    AdsCapping::IsCanShowInter = false;  // capped: the request fails at once
    hero->Hide();
    EXPECT_FALSE(endCard.EndCardShown());
    // Gives the hide animation time to finish, since this close is animated, unlike the one after
    // a purchase that lacks gold.
    Frames(40);
    EXPECT_FALSE(Panel(*hero->PopupBase.Get()).activeSelf());

    monster->Show();
    AdsCapping::IsCanShowInter = true;
    monster->Hide();
    EXPECT_TRUE(endCard.EndCardShown());
    WatchAd();
    EXPECT_FALSE(endCard.EndCardShown());
    // Both popups have been closed by now, so a count of 1 shows that the capped request never
    // reached the ad SDK.
    EXPECT_EQ(sdks.mediation.log().CountCalls("ShowInterstitial"), 1u);
    if (endCard.OnScreen()) endCard.handler->OnClickClose();  // the native card stops game time until closed
    // The hide tween needs running game time, so these frames count only once a native card on
    // screen has been closed.
    Frames(40);
    EXPECT_FALSE(Panel(*monster->PopupBase.Get()).activeSelf());
}

// ---------------------------------------------------------------- the preview's idle

TEST_F(SkinPopups, APreviewPlaysAttackAfterAPauseDrawnOnceBetweenThreeAndFifteenSeconds) {
    // Built by hand because the cards of the fixture have no Animator. The animator sits on a
    // child object, and the card has to find it there.
    engine::GameObject& object = world.CreateObject("Card");
    engine::GameObject& model = world.CreateObject("Card/Model", &object);
    engine::Animator& anim = model.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorControllerData>();
    controller->name = "Preview";
    for (const char* state : {"Idle", "Attack"}) {
        engine::AnimatorState s;
        s.name = state;
        controller->states.push_back(s);
    }
    anim.SetController(engine::AnimatorController(controller));
    SkinSlot& card = object.AddComponent<SkinSlot>();
    // The card has picked up its animator and drawn its pause by the end of this frame, so both
    // can be read from here on.
    Frame();
    ASSERT_EQ(card._anim.Get(), &anim);
    EXPECT_GE(card._timeAnim, 3.0f);
    EXPECT_LE(card._timeAnim, 15.0f);
    // Rounded up to whole frames: a pause of 4.01 s is 240.6 frames and becomes 241. The test
    // looks after 239 further frames, when Attack must not have begun, and again after 242, when
    // it must have. The margin absorbs the frame already run and the rounding.
    const int pause = static_cast<int>(std::ceil(card._timeAnim * 60.0f));
    Frames(pause - 2);
    EXPECT_NE(anim.currentState(), "Attack");
    Frames(3);
    EXPECT_EQ(anim.currentState(), "Attack");
}

} // namespace
} // namespace menu_test
