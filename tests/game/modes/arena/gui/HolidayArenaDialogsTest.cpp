#include <gtest/gtest.h>

#include <vector>

#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/modes/arena/gui/HolidayArenaRanksDialog.h"
#include "game/modes/arena/gui/HolidayArenaRewardsDialog.h"

namespace Kelvo {
namespace {

TEST(HolidayArenaRewardsDialogTest, TheBossCountsFiveWavesMoreAndItsStageIsTheWholeWay) {
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(13, 20, false), 13.0f / 25.0f);
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(0, 20, false), 0.0f);
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(20, 20, true), 1.0f);
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(40, 20, false), 1.0f) << "held at the whole way";
}

TEST(HolidayArenaRanksDialogTest, ThePlayersBandIsTheFirstThatTakesItsPlaceAndNoneWithoutAPlace) {
    const auto rank = [](int32_t top, int32_t better, int32_t below) {
        RankRaw raw;
        raw.top = top;
        raw.better = better;
        raw.below = below;
        return raw;
    };
    std::vector<Engine::Ref<RankDefinition>> bands;
    for (const RankRaw& raw : {rank(1, 0, 0), rank(5, 0, 0), rank(0, 95, 0), rank(0, 0, 95)})
        bands.push_back(RankDefinition::GetDefinition(raw, bands.empty() ? nullptr : bands.back().get()));
    const struct {
        int32_t position;
        int32_t band;
    } cases[] = {{0, -1}, {1, 0}, {2, 1}, {5, 1}, {6, 2}, {50, 2}, {100, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(HolidayArenaRanksDialog::CurrentBand(bands, 1000, c.position), c.band) << c.position;
}

}  // namespace
}  // namespace Kelvo
