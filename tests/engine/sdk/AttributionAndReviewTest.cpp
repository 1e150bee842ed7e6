/*
 * Checks two simulated SDKs against their call logs and stored results: attribution, which records
 * events and ad revenue at once, and store review, which answers later through callbacks. The
 * review tests go through two helpers: one asks and runs a frame to collect the ticket, the other
 * spends a ticket on a dialog. Handlers write to the fixture's `heard`, which `Take` empties, so
 * each expectation covers just what came since the last one.
 */
#include "SdkFixture.h"

namespace {

using namespace engine::sdk;
using test::Lines;
using test::TicksFromSeconds;

class Attribution : public test::SdkTest {
protected:
    SimulatedAttribution& attribution = sdks.attribution;
};

TEST_F(Attribution, KeepsEventsAndRevenueRecordsInOrderWithTheirParameters) {
    const std::string key(22, 'x');
    attribution.SendEvent("early", {});
    attribution.Initialize(key, "");
    attribution.Start();
    attribution.SendEvent("af_inters_displayed", {{"af_currency", "USD"}});
    attribution.LogAdRevenue({"Simulated Exchange", "mediation", "USD", 0.0025},
                             {{"country", "USA"}, {"ad_unit", "inter-unit"}, {"ad_type", "INTER"}, {"placement", ""}});

    EXPECT_EQ(attribution.log().Sequence(), (Lines{"SendEvent", "Initialize", "Start", "SendEvent", "LogAdRevenue"}));
    EXPECT_EQ(attribution.key(), key);
    EXPECT_EQ(attribution.log().Calls("Initialize")[0].args[0], "(22 characters)");
    ASSERT_EQ(attribution.events().size(), 2u);
    EXPECT_FALSE(attribution.events()[0].afterStart);
    EXPECT_TRUE(attribution.events()[1].afterStart);
    ASSERT_EQ(attribution.revenues().size(), 1u);
    EXPECT_EQ(attribution.revenues()[0].parameters.front(), (std::pair<std::string, std::string>{"country", "USA"}));
    EXPECT_DOUBLE_EQ(attribution.revenues()[0].record.revenue, 0.0025);
}

TEST_F(Attribution, AScriptedFailureThrowsAndKeepsNothing) {
    // The count of -1 keeps the failure in force: both calls below throw, and it ends at
    // `ClearFailures`.
    attribution.ThrowOn("LogAdRevenue", "attribution down", -1);
    for (int i = 0; i < 2; ++i) EXPECT_THROW(attribution.LogAdRevenue({}, {}), SdkError);
    EXPECT_TRUE(attribution.revenues().empty());
    EXPECT_EQ(attribution.log().CountCalls("LogAdRevenue"), 2u);
    attribution.ClearFailures();
    EXPECT_NO_THROW(attribution.LogAdRevenue({}, {}));
}

class StoreReview : public test::SdkTest {
protected:
    StoreReview() {
        // `Request` runs a single frame, so the answer has to be due at once.
        review.script().requestDelay = 0;
        review.script().dialogTime = TicksFromSeconds(2);
    }
    std::optional<ReviewTicket> Request() {
        std::optional<ReviewTicket> ticket;
        subscriptions.push_back(Ask([&] {
            return review.RequestReviewFlow([&, this](ReviewError error, std::optional<ReviewTicket> t) {
                Hear(error == ReviewError::None ? "requested" : "refused");
                // This writes to a local of `Request`, so the answer must arrive before that
                // method returns.
                ticket = t;
            });
        }));
        Frame();
        return ticket;
    }
    void Launch(ReviewTicket ticket) {
        subscriptions.push_back(Ask([&] { return review.LaunchReviewFlow(ticket, [this] { Hear("done"); }); }));
    }

    SimulatedStoreReview& review = sdks.storeReview;
};

TEST_F(StoreReview, ATicketLaunchesOneDialogThatIsDoneAfterItsTime) {
    auto ticket = Request();
    ASSERT_TRUE(ticket);
    EXPECT_EQ(Take(), (Lines{"requested"}));
    Launch(*ticket);
    EXPECT_TRUE(review.dialogOpen());
    // 1.9 seconds are 114 frames and 0.1 are 6, which together make the 120 frames of the
    // two-second dialog.
    Seconds(1.9);
    EXPECT_TRUE(heard.empty());
    Seconds(0.1);
    EXPECT_EQ(Take(), (Lines{"done"}));
    EXPECT_FALSE(review.dialogOpen());

    // A spent ticket still gets its "done", so a caller waiting for it goes on, but the dialog
    // count stays at 1.
    Launch(*ticket);  // used already
    Frame();
    EXPECT_EQ(Take(), (Lines{"done"}));
    EXPECT_EQ(review.dialogsShown(), 1);
}

TEST_F(StoreReview, ARefusedRequestGivesNoTicket) {
    review.script().requestError = ReviewError::ServiceUnavailable;
    EXPECT_FALSE(Request());
    EXPECT_EQ(Take(), (Lines{"refused"}));
    Launch(ReviewTicket{42});  // never issued
    Frame();
    EXPECT_EQ(Take(), (Lines{"done"}));
    EXPECT_EQ(review.dialogsShown(), 0);
}

} // namespace
