/*
 * Checks two small menu displays against saved data: the gold counter's text and stored total, and
 * which hero model is active for the worn skin. Both draw themselves in their first frame, so the
 * data is set before it.
 */
#include "MenuFixture.h"

#include "game/data/SkinModels.h"
#include "game/ui/hud/SteveSlot.h"
#include "game/ui/hud/UI_Steve.h"

namespace menu_test {
namespace {

using MenuWidgets = MenuTest;

TEST_F(MenuWidgets, TheGoldCounterShowsTheSavedTotalAndNeverGoesBelowZero) {
    SetMoney(1200);
    Frame();
    EXPECT_EQ(GoldText(), "1200") << "its first frame shows the saved money";
    // 1200 - 5000 would be -3800; both the stored money and the text stop at 0.
    gold->UpdateGold(-5000);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(GoldText(), "0");
    // Drops the data held in memory, so the next read has to come from the save.
    ZubSave::Unload();
    EXPECT_EQ(Money(), 0) << "saved";
}

TEST_F(MenuWidgets, TheHeroPreviewShowsOnlyTheWornSkinsModelOrNone) {
    UI_Steve& steve = Make<UI_Steve>("Steve");
    for (int id : {0, 1, 2}) {
        SteveSlot& model = Part(steve.gameObject(), "Model" + std::to_string(id)).AddComponent<SteveSlot>();
        model.Id = id;
        steve.Slots.push_back(&model);
    }
    steve.Slots.push_back({});  // a model the scene left unset
    SkinModels::GetData().EquipId = 2;
    Frame();
    auto onShow = [&] {
        std::vector<int> ids;
        for (const auto& ref : steve.Slots)
            if (ref.Get() && ref.Get()->gameObject().activeSelf()) ids.push_back(ref.Get()->Id);
        return ids;
    };
    EXPECT_EQ(onShow(), std::vector<int>{2});
    // No model has id 7, so the one on show is switched off and nothing replaces it.
    steve.ShowById(7);
    EXPECT_TRUE(onShow().empty());
}

} // namespace
} // namespace menu_test
