/*
 * Checks the hearts a titan's end screen counts from: those left plus those broken in the fight,
 * kept between zero and the fight's starting number, so 18 + 5 becomes 20.
 */
#include <gtest/gtest.h>

#include "game/modes/titans/gui/TitanEndScreen.h"

namespace {

TEST(TitanEndScreenTest, TheEndScreenStartsFromTheHeartsLeftPlusTheFightsNeverAboveWhatTheFightBeganWith) {
    EXPECT_EQ(Kelvo::TitanEndScreen::StartHearts(18, 2, 20), 20);
    EXPECT_EQ(Kelvo::TitanEndScreen::StartHearts(15, 2, 20), 17) << "others broke hearts meanwhile";
    EXPECT_EQ(Kelvo::TitanEndScreen::StartHearts(18, 5, 20), 20) << "capped at the fight's start";
    EXPECT_EQ(Kelvo::TitanEndScreen::StartHearts(-1, 0, 20), 0) << "a record without hearts";
}

}  // namespace
