/*
 * Tests the challenges popup: the level gate, the progress and claim state of its three rows, and
 * the claim that grants a prize skin. The fixture builds the popup, the rows and the hero preview
 * by hand; a test writes the challenge record directly, opens the popup and reads the labels and
 * active flags. The record has to be in place before Open, because the rows take their text when
 * they are enabled. A claim is paid for with an ad, so the tests that follow one through call
 * StartAds first.
 */
#include "MenuFixture.h"

#include "game/data/ChallengeModels.h"
#include "game/data/SkinModels.h"
#include "game/gameplay/avatar/GameHandle.h"
#include "game/ui/hud/SteveSlot.h"
#include "game/ui/hud/UI_Steve.h"
#include "game/ui/popups/PopupChallenges.h"
#include "game/ui/slots/ChallengeOneSlot.h"
#include "game/ui/slots/ChallengeThreeSlot.h"
#include "game/ui/slots/ChallengeTwoSlot.h"

#include <algorithm>

namespace menu_test {
namespace {

// Expected on a progress label whose goal is met; kAuthored, plain white, is expected while it is
// not.
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kAuthored{1.0f};

// The challenges popup as the menu holds it: the notice and the content panel both off, the
// three rows inside the content panel, and the menu hero preview with the prize skins' models.
class Challenges : public MenuTest {
protected:
    Challenges() {
        PopupBase& base = MakePopupBase("Challenges");
        popup = &base.gameObject().AddComponent<PopupChallenges>();
        popup->PopupBase = &base;
        content = &Part(Panel(base), "Content");
        require = &Part(Panel(base), "Require");
        // With the content off, the rows made below stay disabled until the popup opens, so their
        // label pointers are set before their first refresh.
        content->SetActive(false);
        require->SetActive(false);
        popup->PanelContent = content;
        popup->PanelRequire = require;
        popup->TxtRequire = &Label(*require, "Text");

        one = &Row<ChallengeOneSlot>("One");
        one->TxtTimer = &Label(one->gameObject(), "Timer");
        one->TxtLevel = &Label(one->gameObject(), "Level");
        two = &Row<ChallengeTwoSlot>("Two");
        two->TxtChest = &Label(two->gameObject(), "Chest");
        three = &Row<ChallengeThreeSlot>("Three");
        three->TxtLevel = &Label(three->gameObject(), "Level");

        steve = &Make<UI_Steve>("Steve");
        // 13 and 17 are the prizes of rows two and three in the claim tests below.
        for (int id : {0, 12, 13, 17}) {
            SteveSlot& model = Part(steve->gameObject(), "Model" + std::to_string(id)).AddComponent<SteveSlot>();
            model.Id = id;
            steve->Slots.push_back(&model);
        }
    }
    // Fills the members that the three slot types share. The progress labels differ from type to
    // type, so the caller sets those.
    template <class T>
    T& Row(const std::string& name) {
        engine::GameObject& object = Part(*content, name);
        T& row = object.AddComponent<T>();
        // This label is a separate object from the Description part below. State looks only at the
        // part, so a row can have its text set and still report nothing on show.
        row.TxtDescription = &Label(object, "Description text");
        row.Description = &Part(object, "Description");
        row.ButtonClaim = &Part(object, "Claim");
        row.ClaimPanel = &Part(object, "Claimed");
        return row;
    }
    // Puts the challenge record through the store and loads it again, as a later run finds it.
    static void Reload() {
        // The save has to come first: Init can only bring back what was stored before Unload.
        ZubSave::SaveZubConfig();
        ZubSave::Unload();
        ZubSave::Init();
    }
    // The default of 6 is the lowest level that passes the gate.
    void Open(int maxLevel = 6) {
        GameModels::GetData().MaxLevel = maxLevel;
        popup->Show();
    }
    // Joins the names of the active parts with spaces, so a result of "Claim" also proves that the
    // other two are off, and an empty result that all three are.
    template <class T>
    static std::string State(const T& row) {
        std::string shown;
        for (const auto& [name, part] : {std::pair{"Description", row.Description}, std::pair{"Claim", row.ButtonClaim},
                                         std::pair{"Claimed", row.ClaimPanel}})
            if (part.Get()->activeSelf()) shown += shown.empty() ? name : std::string(" ") + name;
        return shown;
    }
    // Returns every active model, so comparing with a single id also proves that the others are
    // hidden.
    std::vector<int> HeroOnShow() const {
        std::vector<int> ids;
        for (const auto& ref : steve->Slots)
            if (ref.Get()->gameObject().activeSelf()) ids.push_back(ref.Get()->Id);
        return ids;
    }

    PopupChallenges* popup = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* require = nullptr;
    ChallengeOneSlot* one = nullptr;
    ChallengeTwoSlot* two = nullptr;
    ChallengeThreeSlot* three = nullptr;
    UI_Steve* steve = nullptr;
};

class ChallengesGate : public Challenges, public ::testing::WithParamInterface<int> {};

TEST_P(ChallengesGate, TheRowsShowAboveLevelFiveAndTheNoticeUpToIt) {
    Open(GetParam());
    // Level 5 itself still gets the notice and 6 is the first with rows. Exactly one of the two
    // panels may be on.
    const bool rows = GetParam() > 5;
    EXPECT_EQ(content->activeSelf(), rows);
    EXPECT_EQ(require->activeSelf(), !rows);
    if (!rows) {
        EXPECT_EQ(popup->TxtRequire.Get()->text, "PASS LEVEL 5 TO UNLOCK CHALLENGES");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ChallengesGate, ::testing::Values(1, 5, 6, 50));

TEST_F(Challenges, TheRowsShowTheProgressOfASeededRecord) {
    ChallengeData& data = ChallengeModels::GetData();
    // 600 seconds read as 10:00 and the five listed levels as 5/5. This row needs both goals met
    // before it offers the claim.
    data.OwnerOne = ChallengeOwnerOne{0, 600, std::vector<int>{1, 2, 3, 4, 5}, false};
    data.OwnerTwo = ChallengeOwnerTwo{0, 20, std::vector<int>{}, false};
    // Three of ten is short of the goal, so the label keeps its colour and the row shows its
    // description.
    data.OwnerThree = ChallengeOwnerThree{0, 3, std::vector<int>{}, false};
    Reload();
    Open();
    EXPECT_EQ(one->TxtDescription.Get()->text, ChallengeModels::COne.Description);
    EXPECT_EQ(one->TxtTimer.Get()->text, "10:00");
    EXPECT_EQ(one->TxtTimer.Get()->color, kGreen);
    EXPECT_EQ(one->TxtLevel.Get()->text, "5/5");
    EXPECT_EQ(one->TxtLevel.Get()->color, kGreen);
    EXPECT_EQ(State(*one), "Claim");
    EXPECT_EQ(two->TxtChest.Get()->text, "20/20");
    EXPECT_EQ(two->TxtChest.Get()->color, kGreen);
    EXPECT_EQ(State(*two), "Claim");
    EXPECT_EQ(three->TxtDescription.Get()->text, ChallengeModels::CThree.Description);
    EXPECT_EQ(three->TxtLevel.Get()->text, "3/10");
    EXPECT_EQ(three->TxtLevel.Get()->color, kAuthored);
    EXPECT_EQ(State(*three), "Description");
}

TEST_F(Challenges, AClaimedChallengeShowsItsPanelOverAMetGoal) {
    // 20 chests would offer the claim by themselves; the claimed flag at the end has to win over
    // that.
    ChallengeModels::GetData().OwnerTwo = ChallengeOwnerTwo{0, 20, std::vector<int>{}, true};
    Reload();
    Open();
    EXPECT_EQ(State(*two), "Claimed");
}

TEST_F(Challenges, AMissingRecordShowsTheTextOnlyAndAMissingListReadsAsEmpty) {
    // The scene's play time of 90 seconds replaces the stored 30, which is why the timer reads
    // 01:30.
    Make<GameHandle>("Handle").TotalTime = 90;
    ChallengeData& data = ChallengeModels::GetData();
    data.OwnerOne = ChallengeOwnerOne{0, 30, std::nullopt, false};
    data.OwnerTwo.reset();
    Open();
    EXPECT_EQ(one->TxtTimer.Get()->text, "01:30");
    EXPECT_EQ(one->TxtLevel.Get()->text, "0/5");
    EXPECT_EQ(State(*one), "Description");
    EXPECT_EQ(two->TxtDescription.Get()->text, ChallengeModels::CTwo.Description);
    EXPECT_EQ(two->TxtChest.Get()->text, "");
    EXPECT_EQ(State(*two), "");
    EXPECT_FALSE(ChallengeModels::GetData().OwnerTwo.has_value()) << "showing a row creates no record";
    two->OnClickClaim();  // not on show, but bound: nothing to claim for
}

TEST_F(Challenges, RowOneFollowsThisScenesPlayTimeUntilItOnceReachesTheGoal) {
    Make<GameHandle>("Handle");
    Frame();
    ChallengeModels::GetData().OwnerOne = ChallengeOwnerOne{0, 500, std::vector<int>{}, false};
    // The extra tenth keeps the play time past a full 90 seconds even if the frame steps add up to
    // slightly less.
    Seconds(90.1);
    Open();
    EXPECT_EQ(one->TxtTimer.Get()->text, "01:30") << "the stored time follows the scene's, down too";
    EXPECT_EQ(one->TxtTimer.Get()->color, kAuthored);

    // The scene's play time is still about 90 seconds, so only the rule that a reached goal is
    // kept can leave 10:00 on the label.
    ChallengeModels::GetData().OwnerOne->TotalTime = 600;
    content->SetActive(false);
    content->SetActive(true);  // the rows refresh whenever they are enabled
    EXPECT_EQ(one->TxtTimer.Get()->text, "10:00") << "kept once reached";
    EXPECT_EQ(one->TxtTimer.Get()->color, kGreen);
    EXPECT_EQ(State(*one), "Description") << "no levels listed";
}

TEST_F(Challenges, APaidClaimGrantsAndWearsThePrizeSkin) {
    StartAds();
    ChallengeModels::GetData().OwnerTwo = ChallengeOwnerTwo{0, 20, std::vector<int>{}, false};
    Open();
    // The click alone is not enough: the grant is checked only after the ad has been watched.
    two->OnClickClaim();
    WatchAd();
    EXPECT_EQ(State(*two), "Claimed");
    EXPECT_TRUE(SkinModels::IsBuy(13));
    EXPECT_EQ(SkinModels::GetData().EquipId, 13);
    EXPECT_EQ(HeroOnShow(), std::vector<int>{13});
    const auto heard = Heard();
    // Exactly one purchase sound, so a claim granted twice would fail here.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sfx_buy"), 1);
}

TEST_F(Challenges, AClaimWithoutAnAdChangesNothingAndShowsNoEndCard) {
    StartAds(false);
    NativeCard& endCard = EndCard();
    ChallengeModels::GetData().OwnerThree = ChallengeOwnerThree{0, 10, std::vector<int>{}, false};
    Open();
    three->OnClickClaim();
    // Gives a late grant or end card a few frames to appear before the checks.
    Frames(3);
    // The goal stays met and unclaimed, so the player can try again.
    EXPECT_EQ(State(*three), "Claim");
    EXPECT_FALSE(SkinModels::IsBuy(17));
    EXPECT_FALSE(endCard.EndCardShown());
    EXPECT_TRUE(Heard().empty());
}

} // namespace
} // namespace menu_test
