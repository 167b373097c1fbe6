#include "../../model/cards/EconomyFixture.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/modes/raids/gui/RaidResultDialog.h"

namespace EconomyTests {

// The cards a raid's result shows: the hero card offered for an ad leads, faded, and the won bucks carry the
// doubling button only when doubling is allowed; rewards the end screens never show stay out.
TEST_F(EconomyTest, ARaidResultListsTheAdCardFirstAndDoublesOnlyWhatMayBeDoubled) {
    const auto reward = [this](RewardType type, int32_t amount, std::string param = {}) {
        return parsing->ConvertToGameReward(RewardSetRolls::Record(type, amount, std::move(param)));
    };
    const auto offered = reward(RewardType::Card, 1, "Gray");
    struct Case {
        bool adAvailable, canDouble;
        std::string expected;
    };
    const std::vector<Case> cases{
        {true, true, "ad 0.5 ID_Get|PlayerExperience|ad 1 <color=#FFE64F>2x</color>"},
        {true, false, "ad 0.5 ID_Get|PlayerExperience|Soft"},
        {false, false, "PlayerExperience|Soft"},
    };
    for (const Case& c : cases) {
        std::vector<Ref<GameReward>> won{reward(RewardType::Soft, 500), reward(RewardType::HeroExperience, 30),
                                         reward(RewardType::PlayerExperience, 20)};
        const auto list = RaidResultDialog::RewardList(won, offered, c.adAvailable, c.canDouble);
        std::string shown;
        for (const auto& entry : list) {
            if (!shown.empty()) shown += "|";
            if (entry.watchAd) {
                EXPECT_EQ(entry.watchAdTextLocId, entry.instantAdTextLocId);
                shown += "ad " + std::string(entry.alpha < 1 ? "0.5 " : "1 ") + entry.watchAdTextLocId;
            } else {
                shown += entry.reward->type() == RewardType::Soft ? "Soft" : "PlayerExperience";
            }
        }
        EXPECT_EQ(shown, c.expected) << c.adAvailable << c.canDouble;
        // The rewards are sorted in place, so the granted list reads in the order shown.
        EXPECT_EQ(won.front()->type(), RewardType::PlayerExperience);
    }
}

}  // namespace EconomyTests
