/*
 * Plays through the pets popup: a carousel with one card on show at a time, whose buttons buy,
 * claim or equip a pet and so change the model in the menu. The fixture builds the menu pet, the
 * popup and its cards from the same pet table. A test first sets saved data, money and ads, then
 * calls Start() for the first frame, and opens the popup with Show(). Results are read from the
 * active parts of a card, the active models, the money, the sounds and the ad log.
 */
#include "MenuFixture.h"

#include "game/data/AnimalModels.h"
#include "game/ui/hud/UI_Animal.h"
#include "game/ui/popups/PopupAnimal.h"
#include "game/ui/slots/AnimalSlot.h"

#include <algorithm>

namespace menu_test {
namespace {

// The pets popup with its ten cards and the menu's ten pet models, started as the menu starts.
class Pets : public MenuTest {
protected:
    Pets() {
        menuPet = &Make<UI_Animal>("MenuPet");
        // Models and cards are both added in table order, and the helpers below use a pet's id as
        // its index in these lists.
        for (const AnimalConfig& row : AnimalModels::DataList)
            menuPet->AnimalList.push_back(&Part(menuPet->gameObject(), "Pet" + std::to_string(row.Id)));
        PopupBase& base = MakePopupBase("Pets");
        popup = &base.gameObject().AddComponent<PopupAnimal>();
        popup->PopupBase = &base;
        for (const AnimalConfig& row : AnimalModels::DataList) {
            // The cards sit under the popup's panel, which is inactive until the popup is shown.
            engine::GameObject& object = Part(Panel(base), "Card" + std::to_string(row.Id));
            AnimalSlot& card = object.AddComponent<AnimalSlot>();
            card.TxtCoin = &Label(object, "Price");
            card.ButtonBuy = &Part(object, "Buy");
            card.ButtonClaim = &Part(object, "Claim");
            card.ButtonEquip = &Part(object, "Equip");
            card.PanelEquip = &Part(object, "Equipped");
            popup->AnimalList.push_back(&card);
            cards.push_back(&card);
        }
    }
    // Kept out of the constructor so that a test can change the saved pets before the first frame
    // reads them.
    void Start() { Frame(); }

    AnimalSlot& Card(int id) { return *cards[static_cast<std::size_t>(id)]; }
    // Lists the active parts of a card in a fixed order, with the price added only when Buy is
    // active, as in "Buy 5000". In this class the name hides MenuTest's Shows(call), so the tests
    // below count ad calls on the log directly.
    std::string Shows(int id) {
        AnimalSlot& c = Card(id);
        std::string shown;
        auto add = [&](const char* name, const engine::Ref<engine::GameObject>& part) {
            if (!part.Get()->activeSelf()) return;
            if (!shown.empty()) shown += " ";
            shown += name;
        };
        add("Equipped", c.PanelEquip);
        add("Equip", c.ButtonEquip);
        add("Claim", c.ButtonClaim);
        add("Buy", c.ButtonBuy);
        if (c.ButtonBuy.Get()->activeSelf()) shown += " " + c.TxtCoin.Get()->text;
        return shown;
    }
    // Uses each card's own flag, so the answer is the same whether the panel is open or closed.
    std::vector<int> CardsOnShow() const {
        std::vector<int> ids;
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->gameObject().activeSelf()) ids.push_back(static_cast<int>(i));
        return ids;
    }
    std::vector<int> ModelsOnShow() const {
        std::vector<int> ids;
        for (std::size_t i = 0; i < menuPet->AnimalList.size(); ++i)
            if (menuPet->AnimalList[i].Get()->activeSelf()) ids.push_back(static_cast<int>(i));
        return ids;
    }
    static std::size_t Count(const std::vector<std::string>& list, const std::string& name) {
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), name));
    }
    // Changes the data alone: a card built earlier shows the new owner state only once it is
    // rebuilt.
    static void Own(int id) { Ensure(AnimalModels::GetData().Owners).push_back(id); }

    UI_Animal* menuPet = nullptr;
    PopupAnimal* popup = nullptr;
    std::vector<AnimalSlot*> cards;
};

TEST_F(Pets, TheMenuShowsTheEquippedPetAndThePopupOpensOnItsCardAlone) {
    Own(3);
    AnimalModels::GetData().EquipId = 3;
    Start();
    EXPECT_EQ(ModelsOnShow(), std::vector<int>{3}) << "before the popup ever opens";
    popup->Show();
    EXPECT_EQ(CardsOnShow(), std::vector<int>{3});
    EXPECT_EQ(Shows(3), "Equipped");
    // Cards that are not on show are built by Show() too, so their parts can be read here. Pet 0
    // is owned from the start, pets 1 and 9 have a price, and pet 2 is to be claimed.
    EXPECT_EQ(Shows(0), "Equip");
    EXPECT_EQ(Shows(1), "Buy 5000");
    EXPECT_EQ(Shows(2), "Claim");
    EXPECT_EQ(Shows(9), "Buy 5000");
}

TEST_F(Pets, TheCarouselWrapsBothWaysAndRebuildsTheCardItReaches) {
    Start();
    popup->Show();
    // From card 0 back goes to 9, and forward from 9 to 0. Nine more steps reach 9 again and the
    // tenth wraps to 0.
    popup->OnClickPrev();
    EXPECT_EQ(CardsOnShow(), std::vector<int>{9});
    popup->OnClickNext();
    EXPECT_EQ(CardsOnShow(), std::vector<int>{0});
    for (int i = 0; i < 9; ++i) popup->OnClickNext();
    EXPECT_EQ(CardsOnShow(), std::vector<int>{9});
    popup->OnClickNext();
    EXPECT_EQ(CardsOnShow(), std::vector<int>{0});

    // Pet 2 becomes owned after the popup was opened, so its card has to be rebuilt on the way
    // there for the equip to be offered.
    Own(2);
    popup->OnClickNext();
    popup->OnClickNext();
    Card(2).OnClickEquip();
    EXPECT_EQ(Shows(2), "Equipped");
    EXPECT_EQ(ModelsOnShow(), std::vector<int>{2});
    EXPECT_EQ(Count(Heard(), "sfx_equip_skin"), 1u);
    popup->OnClickPrev();
    popup->OnClickPrev();
    // Pet 0 was the equipped one when the popup opened, so its card would still say "Equipped" if
    // it were not rebuilt.
    EXPECT_EQ(Shows(0), "Equip") << "the card coming on show is rebuilt";
    EXPECT_EQ(ModelsOnShow(), std::vector<int>{2}) << "an Equip card leaves the menu pet alone";
}

TEST_F(Pets, APricedPetIsBoughtWithEnoughGoldAndTooLittleClosesThePopupWithoutAnAd) {
    StartAds();
    // Interstitials are allowed, so the count of 0 further down cannot be put down to the capping.
    AdsCapping::IsCanShowInter = true;
    Start();
    // Exactly the price, which must be enough and leaves 0. The second half tries 4999, one coin
    // short, and the money must stay untouched.
    SetMoney(5000);
    popup->Show();
    popup->ShowById(1);
    Card(1).OnClickBuy();
    EXPECT_EQ(Shows(1), "Equipped");
    EXPECT_EQ(ModelsOnShow(), std::vector<int>{1});
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(GoldText(), "0");
    EXPECT_EQ(Count(Heard(), "sfx_buy"), 1u);

    SetMoney(4999);
    popup->Show();
    popup->ShowById(3);
    Card(3).OnClickBuy();
    EXPECT_FALSE(Panel(*popup->PopupBase.Get()).activeSelf());
    // Leaves time for an interstitial that is asked for late to reach the log.
    Frames(5);
    EXPECT_EQ(sdks.mediation.log().CountCalls("ShowInterstitial"), 0u);
    EXPECT_FALSE(AnimalModels::IsBuy(3));
    EXPECT_EQ(Money(), 4999);
}

TEST_F(Pets, AFreePetIsClaimedAndWornAfterOnePaidAd) {
    StartAds();
    NativeCard& endCard = EndCard();
    Start();
    popup->Show();
    popup->ShowById(4);
    Card(4).OnClickWatchAds();
    // The end card is up as soon as the ad is asked for and goes away once the ad has been closed.
    EXPECT_TRUE(endCard.EndCardShown());
    WatchAd();
    EXPECT_FALSE(endCard.EndCardShown());
    EXPECT_EQ(Shows(4), "Equipped");
    EXPECT_EQ(ModelsOnShow(), std::vector<int>{4});
    EXPECT_EQ(Count(Heard(), "sfx_buy"), 1u);
}

// Runs the same claim for each way an ad can end unpaid: no fill, a failed display, and a close
// before the reward.
class UnpaidPetAds : public Pets, public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(UnpaidPetAds, AnAdThatDoesNotPayLeavesThePetUnowned) {
    StartAds(GetParam().fill, GetParam().displays, GetParam().reward);
    NativeCard& endCard = EndCard();
    Start();
    popup->Show();
    popup->ShowById(6);
    Card(6).OnClickWatchAds();
    Frame();
    CloseCard(3);
    Frames(3);
    EXPECT_EQ(Shows(6), "Claim");
    EXPECT_FALSE(AnimalModels::IsBuy(6));
    // Pet 0 is what a new save has equipped, so the menu model has not changed.
    EXPECT_EQ(ModelsOnShow(), std::vector<int>{0});
    EXPECT_FALSE(endCard.EndCardShown());
    // No sound at all, so neither a purchase nor an equip went through.
    EXPECT_TRUE(Heard().empty());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UnpaidPetAds,
                         UnpaidAdOutcomes(), AdOutcomeName);

TEST_F(Pets, AStoredPetIdWithoutACardShowsNoCardAndNoModel) {
    AnimalModels::GetData().EquipId = 42;
    Start();
    EXPECT_TRUE(ModelsOnShow().empty());
    popup->Show();
    EXPECT_TRUE(CardsOnShow().empty());
    EXPECT_EQ(AnimalModels::GetData().EquipId, 42) << "the stored value is left as it is";
    // With no card on show, the step forward starts at the first card.
    popup->OnClickNext();
    EXPECT_EQ(CardsOnShow(), std::vector<int>{0});
}

TEST_F(Pets, ClosingAsksForAnInterstitial) {
    StartAds();
    AdsCapping::IsCanShowInter = true;
    Start();
    popup->Show();
    popup->Hide();
    Frame();
    // Exactly one request for the one closing, with an ad loaded and the capping open.
    EXPECT_EQ(sdks.mediation.log().CountCalls("ShowInterstitial"), 1u);
}

} // namespace
} // namespace menu_test
