/*
 * Checks that a count of -1 online members, which means not fetched yet, gives an empty text,
 * while 0 gives a real one.
 */
#include <gtest/gtest.h>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/social/alliances/profile/AllianceInProfileRecord.h"

namespace AllianceTests {

TEST(AllianceInProfileRecordTest, TheOnlineCountStaysEmptyUntilTheMembersAreFetched) {
    const auto localization = Engine::New<Tarnwick::Core::LocalizationModule>();
    EXPECT_EQ(Kelvo::AllianceInProfileRecord::OnlineText(*localization, -1, 5), "");
    EXPECT_NE(Kelvo::AllianceInProfileRecord::OnlineText(*localization, 0, 5), "") << "nobody online is still a count";
}

}  // namespace AllianceTests
