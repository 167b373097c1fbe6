/*
 * Checks that a card screen hands out no item when the index is out of range or no pool exists,
 * and that giving back an empty item is accepted.
 */
#include <gtest/gtest.h>

#include "framework/core/FrameworkFixture.h"
#include "game/menu/features/CardScreen.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace CardScreenTests {

using Engine::New;

class CardScreenTest : public FrameworkTests::FrameworkTest {};

TEST_F(CardScreenTest, AnIndexOutsideTheListOrAScreenWithoutPoolGivesNoCard) {
    auto screen = New<Kelvo::CardScreen>();
    // A single reward makes 0 the one index inside the list, so 1 is the first past its end.
    screen->rewards().push_back(New<Kelvo::GameRewardEnergy>(nullptr, New<Kelvo::DatabaseReward>()));
    for (const int index : {-1, 1, 5}) {
        EXPECT_FALSE(screen->GetBigItem(index)) << index;
        EXPECT_FALSE(screen->GetSmallItem(index)) << index;
    }
    EXPECT_FALSE(screen->GetBigItem(0)) << "no pool to rent from";
    screen->FreeBigItem({});
    screen->FreeSmallItem({});
}

}  // namespace CardScreenTests
