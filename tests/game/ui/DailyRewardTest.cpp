/*
 * Plays the daily reward through repeated menu visits on a clock the test controls. A visit builds
 * a popup with eight cards and runs one frame, in which the reward day may advance; Show then
 * presents the cards and a press claims. The reward day, the claimed rows and the stored date
 * outlive the popup, which is how one visit affects the next. The checks read sprites, gold and
 * card scale.
 */
#include "MenuFixture.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/data/Constants.h"
#include "game/data/DailyRewardModels.h"
#include "game/ui/hud/UI_CollectEffect.h"
#include "game/ui/popups/PopupDailyReward.h"
#include "game/ui/slots/DailyRewardSlot.h"

#include <chrono>

namespace menu_test {
namespace {

// Plain pointers to the parts of one card, which the world owns. They serve one visit, since the
// next visit clears the list and fills it with the new popup's cards.
struct Card {
    DailyRewardSlot* slot = nullptr;
    engine::Image* image = nullptr;
    engine::GameObject* goldPanel = nullptr;
    engine::GameObject* claimPanel = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* day = nullptr;

    const std::string& Look() const { return image->sprite; }
    float Scale() const { return slot->transform().localScale().x; }
};

// The daily reward popup with its eight cards, started as the menu starts it.
class DailyReward : public MenuTest {
protected:
    // One opening of the menu: a new popup, whose first frame advances the reward day.
    PopupDailyReward& Visit() {
        // The popup is wired up completely before the frame at the end, because that first frame
        // already works with it and moves the reward day.
        PopupBase& base = MakePopupBase("Daily");
        popup = &base.gameObject().AddComponent<PopupDailyReward>();
        popup->PopupBase = &base;
        cards.clear();
        for (int i = 0; i < 8; ++i) {
            engine::GameObject& object = Part(Panel(base), "D" + std::to_string(i + 1));
            Card c;
            c.slot = &object.AddComponent<DailyRewardSlot>();
            c.image = &object.AddComponent<engine::Image>();
            c.goldPanel = &Part(object, "Gold");
            c.claimPanel = &Part(object, "Claimed");
            c.gold = &Label(*c.goldPanel, "Amount");
            c.day = &Label(object, "Day");
            c.slot->MainImage = c.image;
            c.slot->GoldPanel = c.goldPanel;
            c.slot->ClaimPanel = c.claimPanel;
            c.slot->TxtGold = c.gold;
            c.slot->TxtDay = c.day;
            c.slot->LockSprite = "lock";
            c.slot->CurrentSprite = "current";
            c.slot->ClaimSprite = "claim";
            popup->Slots.push_back(c.slot);
            cards.push_back(c);
        }
        Frame();
        return *popup;
    }
    // Moves the local clock by whole days of 24 hours; 0 keeps the date, which the same-day case
    // relies on.
    void NextCalendarDay(int days = 1) { clock->AdvanceLocal(std::chrono::hours(24 * days)); }
    // Days count from 1 and the cards from 0. The press goes straight to the handler, so locked
    // and claimed cards receive it too and must refuse it themselves.
    void Press(int day) { cards[static_cast<std::size_t>(day - 1)].slot->OnPointerDown(engine::PointerEvent{}); }
    Card& D(int day) { return cards[static_cast<std::size_t>(day - 1)]; }
    static int DayIndex() { return DailyRewardModels::GetData().DayIndex; }

    PopupDailyReward* popup = nullptr;
    std::vector<Card> cards;
};

TEST_F(DailyReward, TheFirstMenuStartMakesDayOneClaimableAndPulsingWithTheRestLocked) {
    Visit().Show();
    EXPECT_EQ(DayIndex(), 1);
    EXPECT_EQ(D(1).Look(), "current");
    EXPECT_EQ(D(1).day->text, "D1");
    EXPECT_EQ(D(1).gold->text, "500");
    EXPECT_EQ(D(7).gold->text, "10,000") << "the culture's grouping";
    for (int day = 2; day <= 8; ++day) {
        EXPECT_EQ(D(day).Look(), "lock") << day;
        EXPECT_TRUE(D(day).goldPanel->activeSelf()) << day;
        EXPECT_FALSE(D(day).claimPanel->activeSelf()) << day;
    }
    Frames(9);  // half the way out
    EXPECT_NEAR(D(1).Scale(), 1.05f, 0.01f);
    // The pulse swings between 1.0 and 1.1 with 18 frames each way. Frame 9 is halfway out, and
    // frame 9 + 18 = 27 is halfway back, so both read about 1.05.
    Frames(18);  // and half the way back
    EXPECT_NEAR(D(1).Scale(), 1.05f, 0.01f);
    EXPECT_FLOAT_EQ(D(2).Scale(), 1.0f);
}

TEST_F(DailyReward, ClaimingAddsTheGoldOnceStopsThePulseAndMarksTheCard) {
    UI_CollectEffect& burst = Make<UI_CollectEffect>("Burst");
    burst.Panel = &Part(burst.gameObject(), "Panel");
    burst.Panel.Get()->SetActive(false);
    Visit().Show();
    // Lets the pulse enlarge the card to about 1.05 first, so the 1.0 expected after the claim
    // shows that the size was put back and not merely never changed.
    Frames(9);
    Press(1);
    EXPECT_TRUE(burst.Panel.Get()->activeSelf()) << "the coin burst";
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(GoldText(), "500");
    EXPECT_EQ(D(1).Look(), "claim");
    EXPECT_FALSE(D(1).goldPanel->activeSelf());
    EXPECT_TRUE(D(1).claimPanel->activeSelf());
    EXPECT_FLOAT_EQ(D(1).Scale(), 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(D(1).Scale(), 1.0f) << "the pulse is over";

    // The burst panel is switched off by hand so that the two refused presses, one on a claimed
    // card and one on a locked card, would be caught if either started it again.
    burst.Panel.Get()->SetActive(false);
    Press(1);
    Press(2);  // locked
    EXPECT_FALSE(burst.Panel.Get()->activeSelf());
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(Ensure(DailyRewardModels::GetData().Owners).size(), 1u);
    EXPECT_EQ(D(2).Look(), "lock");
}

struct DayCase {
    const char* name;
    std::vector<int> daysBetweenVisits;  // the calendar days passed before each later visit
    int dayIndex;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class DailyDays : public DailyReward, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyDays, TheRewardDayMovesOnOncePerCalendarDayOfAVisit) {
    Visit();
    // The first visit gives day 1 and each later one adds at most one day. A gap of 7 days
    // therefore ends at 2, and nine daily visits would reach 10 but stop at 8, the last card.
    for (int days : GetParam().daysBetweenVisits) {
        NextCalendarDay(days);
        Visit();
    }
    EXPECT_EQ(DayIndex(), GetParam().dayIndex);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Visits, DailyDays,
                         ::testing::Values(DayCase{"FirstVisit", {}, 1}, DayCase{"SameDayAgain", {0, 0}, 1},
                                           DayCase{"NextDay", {1}, 2}, DayCase{"AWeekLaterCountsOne", {7}, 2},
                                           DayCase{"EveryDayForAWeek", {1, 1, 1, 1, 1, 1}, 7},
                                           DayCase{"TheNinthDayStaysAtEight", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyReward, ADayLeftUnclaimedIsMissedOnceTheRewardDayPassesIt) {
    Visit().Show();
    Press(1);
    NextCalendarDay();
    // Day 2 is visited but neither shown nor pressed. The reward day advances all the same,
    // because the popup's first frame moves it and not Show.
    Visit();
    NextCalendarDay();
    Visit().Show();
    EXPECT_EQ(D(1).Look(), "claim");
    EXPECT_EQ(D(2).Look(), "lock") << "missed";
    EXPECT_EQ(D(3).Look(), "current");
    Press(2);
    EXPECT_EQ(Money(), 500);
}

TEST_F(DailyReward, ReopeningRestartsThePulseFromNormalSizeWithoutASecondOne) {
    PopupDailyReward& daily = Visit();
    daily.Show();
    // Fifteen of the 18 outward frames leave the card well enlarged, so a restart has a visible
    // size to reset.
    Frames(15);
    const std::size_t running = engine::TweenService::Of(world).activeCount();
    ASSERT_GT(D(1).Scale(), 1.05f);
    D(1).slot->Config(D(1).slot->C());
    EXPECT_FLOAT_EQ(D(1).Scale(), 1.0f);
    // An equal count means the old pulse was replaced; a second one running beside it would raise
    // the count by one.
    EXPECT_EQ(engine::TweenService::Of(world).activeCount(), running);
    // Sixty frames cover more than a full swing of 36. A pulse restarted from the enlarged size
    // would climb past 1.1 in that time; the tiny margin allows for float rounding.
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_GE(D(1).Scale(), 1.0f - 1e-5f);
        ASSERT_LE(D(1).Scale(), 1.1f + 1e-5f);
    }
}

TEST_F(DailyReward, AStoredDateThatDoesNotReadCountsAsMissing) {
    Visit();
    // The date is damaged on the same day as the first visit. Unreadable text counts as no visit
    // today, so the day goes from 1 to 2 and today's date is stored again, which keeps the third
    // visit at 2.
    engine::PlayerPrefs::SetString(Constants::DailyRewardKey, "the thirty-second of Smarch");
    Visit();
    EXPECT_EQ(DayIndex(), 2) << "one advance";
    EXPECT_EQ(engine::PlayerPrefs::GetString(Constants::DailyRewardKey),
              engine::Culture::Current().FormatLongDate(clock->LocalNow().date));
    Visit();
    EXPECT_EQ(DayIndex(), 2);
}

TEST_F(DailyReward, DuplicateRowsOfADayAreReadByTheFirstAndNeverGrow) {
    DailyRewardModels::GetData().DayIndex = 1;  // as a stored record might hold it
    Ensure(DailyRewardModels::GetData().Owners) = {{1, false}, {1, true}};
    // Storing today's date keeps the visit from advancing the reward day, so day 1 with its two
    // rows is still the current one.
    engine::PlayerPrefs::SetString(Constants::DailyRewardKey, engine::Culture::Current().FormatLongDate(clock->LocalNow().date));
    Visit().Show();
    EXPECT_EQ(D(1).Look(), "current") << "the first row decides";
    Press(1);
    // The first press marks the first row as claimed, so this one finds it taken and pays nothing.
    // The row count stays at 2 because a claim updates the existing row instead of adding another.
    Press(1);
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(Ensure(DailyRewardModels::GetData().Owners).size(), 2u);
    EXPECT_EQ(D(1).Look(), "claim");
}

} // namespace
} // namespace menu_test
