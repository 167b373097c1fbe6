/*
 * Checks that a rarity group fills its grid with reward tiles one frame after it is initialised,
 * that giving the group back empties it or cancels a waiting fill, and that its static layout sums
 * come out right.
 */
#include "game/menu/tasks/calendars/mysterious/CalendarInfoRarityGui.h"

#include <gtest/gtest.h>

#include <vector>

#include "../TaskCardFixture.h"
#include "game/menu/tasks/calendars/mysterious/CalendarInfoRewardGui.h"
#include "game/model/calendars/mysterious/CalendarReward.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace CalendarInfoRarityGuiTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;
using MysteriousCalendar::CalendarReward;

/// One rarity's group of the mysterious calendar's info, over a pool of bare tiles and a grid in its own view.
class CalendarInfoRarityGuiTest : public TaskCardTests::TaskCardTest {
protected:
    // The group is 626 wide, the same width the tests pass to Initialize. The grid must be in its
    // field before a fill, and Construct hands over the pool from which the tiles are rented.
    void SetUp() override {
        TaskCardTest::SetUp();
        group = Part<CalendarInfoRarityGui>("Group");
        group->gameObject().AddComponent<Engine::RectTransform>()->SetSizeDelta({626, 800});
        grid = PooledGridIn(group->gameObject());
        grid->SetArrangement(Tarnwick::Core::GUIGrid::Arrangement::Vertical);
        grid->SetRecordHeight(CalendarInfoRarityGui::ROW_HEIGHT);
        Put(*group, "m_Grid", grid);
        group->Construct(PoolOf<CalendarInfoRewardGui>(), {});
    }
    // Each reward gets its own amount, 100, 200 and so on, so no two are alike.
    static std::vector<Ref<CalendarReward>> Rewards(int count) {
        std::vector<Ref<CalendarReward>> rewards;
        for (int i = 0; i < count; ++i) {
            auto record = New<DatabaseReward>();
            record->type = RewardType::Soft;
            record->amount = 100 * (i + 1);
            rewards.push_back(New<CalendarReward>(New<GameRewardSoft>(nullptr, record), CalendarRarity::Rare));
        }
        return rewards;
    }
    // Counts the tiles now rented on the grid, not the rewards passed in.
    size_t Tiles() const { return grid->GetActiveRecords<CalendarInfoRewardGui>().size(); }

    Ref<CalendarInfoRarityGui> group;
    Ref<Tarnwick::Core::GUIPooledGrid> grid;
};

TEST_F(CalendarInfoRarityGuiTest, TheTilesComeAFrameLaterAndNotAtAllForAGroupGivenBackMeanwhile) {
    group->Initialize(Rewards(3), 626, grid->scrollView());
    EXPECT_EQ(Tiles(), 0u) << "the host lays the group out first";
    RunFrames(1);
    EXPECT_EQ(Tiles(), 3u);

    group->BeforeHide();
    EXPECT_EQ(Tiles(), 0u) << "the tiles go back to their pool";
    group->Initialize(Rewards(3), 626, grid->scrollView());
    // The group goes back before any frame has run, so the fill is still waiting. Left alive, it
    // would put tiles on a group already returned.
    group->BeforeHide();
    // One frame is enough for a fill, so two give a leftover one every chance to show itself.
    RunFrames(2);
    EXPECT_EQ(Tiles(), 0u) << "a group given back before its fill stays empty";
}

TEST(CalendarInfoRarityGuiLayout, RowsOfWholeTilesAboveTheTitleBand) {
    EXPECT_EQ(CalendarInfoRarityGui::ItemsPerRow(626), 4);
    // Seven tiles at four a row need two rows, just as eight do, so both heights are 550. Rounding
    // 8 / 4 up once more would add an empty row.
    EXPECT_FLOAT_EQ(CalendarInfoRarityGui::Height(7, 4), 550);
    EXPECT_FLOAT_EQ(CalendarInfoRarityGui::Height(8, 4), 550) << "no empty last row";
    EXPECT_EQ(CalendarInfoRarityGui::ItemsPerRow(100), 1) << "a narrow host still shows one a row";
}

}  // namespace CalendarInfoRarityGuiTests
