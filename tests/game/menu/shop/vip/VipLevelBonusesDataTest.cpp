/*
 * Checks how the bonuses of a VIP level are reduced to the list a player sees: rises of the same
 * limit become one entry, and a weaker unlock disappears behind a stronger one. Bonuses are made
 * by the manager from their keys and compared by their ids.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/menu/shop/vip/VipLevelBonusesData.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"

namespace ShopTests {

using namespace Kelvo;
using Engine::Ref;

class VipLevelBonusesDataTest : public ::testing::Test {
protected:
    Ref<VipGuiBonus> Bonus(const char* key, int level, int value = 0, int increment = 0) {
        return vip->CreateGuiBonus(key, level, false, value, increment);
    }
    static std::vector<int> Kinds(const VipLevelBonusesData& data) {
        std::vector<int> kinds;
        for (const auto& bonus : data.bonuses()) kinds.push_back(bonus->id());
        return kinds;
    }

    Ref<VipManager> vip = Engine::New<VipManager>();
};

// The spins rise to 2 by 1 and later to 5 by 2. The merged entry keeps the last value, 5, and the
// later level, 4; its rise is 4, counted from the 1 before the first rise (2 - 1), not the sum 1 +
// 2.
TEST_F(VipLevelBonusesDataTest, RisesOfOneLimitMergeIntoTheTotalRise) {
    const VipLevelBonusesData data({Bonus("dailySpins", 4, 5, 2), Bonus("vipChat", 1), Bonus("dailySpins", 2, 2, 1)},
                                   *vip);
    ASSERT_EQ(Kinds(data), (std::vector<int>{VipGuiBonus::VIP_CHAT_NUMBER, VipGuiBonus::DAILY_SPINS_NUMBER}));
    const auto spins = data.bonuses()[1].As<VipGuiBonusIncrement>();
    ASSERT_TRUE(spins);
    EXPECT_EQ(spins->value(), 5);
    EXPECT_EQ(spins->increment(), 4);
    EXPECT_EQ(spins->vipLevel, 4);
    EXPECT_EQ(data.level(), 4);
    EXPECT_FLOAT_EQ(data.height(), 60 * 2 + 127 + 34);
}

// The level does not decide: heads at 5 and speed 3 at 6 replace necks and speed 2, which both
// come earlier, at 3.
TEST_F(VipLevelBonusesDataTest, TheStrongerAutoplayUnlockHidesTheWeakerOne) {
    const VipLevelBonusesData data({Bonus("smarterAutoplayTargetingNecks", 3), Bonus("autoplaySpeed2", 3),
                                    Bonus("smarterAutoplayTargetingHeads", 5), Bonus("autoplaySpeed3", 6)},
                                   *vip);
    EXPECT_EQ(Kinds(data),
              (std::vector<int>{VipGuiBonus::AUTOPLAY_HEADS_NUMBER, VipGuiBonus::AUTOPLAY_SPEED_3_NUMBER}));
    // Without bonuses there is no level to take from them, so it falls back to 1.
    EXPECT_EQ(VipLevelBonusesData({}, *vip).level(), 1);
}

}  // namespace ShopTests
