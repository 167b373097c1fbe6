/*
 * Checks the text each notification target resolves to: a fixed screen name, or for events a
 * prefix, a bar and the id, with the bar kept when the id is empty.
 */
#include <gtest/gtest.h>

#include "game/menu/notifications/NavigationStrings.h"

namespace NotificationTests {

using Kelvo::NavigationStrings;

TEST(NavigationStringsTest, EachTargetIsANewScreenNameAndAnEventCarriesItsIdAfterTheBar) {
    const std::pair<Engine::Ref<Kelvo::INavigationString>, std::string> targets[] = {
        {NavigationStrings::ShowEventDetails("spring-hunt"), "event|spring-hunt"},
        {NavigationStrings::ShowEventDetails(""), "event|"},
        {NavigationStrings::ShowOffers(), "aliengift"},
        {NavigationStrings::ShowInboxTab(), "inbox"},
        {NavigationStrings::ShowDailyTasksScreen(), "dailytasks"},
    };
    for (const auto& [target, value] : targets) EXPECT_EQ(target->value(), value);
    // Both inbox targets read "inbox", so this compares the references: a cached, shared target
    // would fail.
    EXPECT_NE(NavigationStrings::ShowInboxTab(), NavigationStrings::ShowInboxTab());
}

}  // namespace NotificationTests
