/*
 * Checks the ordered parameter list of an analytics event, the values it holds, the path of a meta
 * event over the bus, and the analytics record kept for the player. The list is judged by its key
 * order, the values by size, text and kind. The meta test publishes one event and counts what two
 * listeners on the same bus receive. The record's streak and purchase times are driven through its
 * own update methods, with no receiver present.
 */
#include <gtest/gtest.h>

#include "framework/core/events/EventAggregator.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/data/core/AnalyticsData.h"

namespace Kelvo {

namespace {

std::vector<std::string> Keys(const AnalyticParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    return keys;
}

// An enumeration can be put into a value, but it is a kind the parameters do not carry, which
// isSupported() tells.
enum class SomeKind { One };

}  // namespace

TEST(AnalyticParametersTest, KeepsInsertionOrderAReplacedKeyItsPlaceAndAReAddedKeyGoesLast) {
    AnalyticParameters parameters;
    parameters.Set("a", 1);
    parameters.Set("b", "two");
    parameters.Set("c", 3.0);
    // Set on a held key replaces the value, here an int by an int64_t, and leaves the key first in
    // the order.
    parameters.Set("a", int64_t{10});
    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(*parameters.Find("a"), AnalyticValue(int64_t{10}));
    // Removal gives up the place, so the Set that follows appends: a, b, c becomes b, c, a.
    parameters.Remove("a");
    parameters.Set("a", 1);
    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"b", "c", "a"}));
    // Add refuses a key already held by throwing, where Set would overwrite it.
    EXPECT_THROW(parameters.Add("b", 2), DuplicateAnalyticKey);
}

TEST(AnalyticParametersTest, ValuesKeepTheirKindWidthAndText) {
    struct Case {
        AnalyticValue value;
        size_t size;
        std::string text;
        bool integer;
    };
    // Size is not the size in memory: a bool counts 4, and a text counts its characters, so the
    // five bytes of the last case count 3. An empty value and an empty text both count 0 and are
    // still supported.
    const std::vector<Case> cases = {
        {AnalyticValue(), 0, "", false},
        {AnalyticValue(true), 4, "True", false},
        {AnalyticValue(false), 4, "False", false},
        {AnalyticValue(7), 4, "7", true},
        {AnalyticValue(int64_t{-8}), 8, "-8", true},
        {AnalyticValue(1.5f), 4, "1.5", false},
        {AnalyticValue(2.25), 8, "2.25", false},
        {AnalyticValue("Kelvo"), 5, "Kelvo", false},
        {AnalyticValue(""), 0, "", false},
        {AnalyticValue("\xC3\xA9t\xC3\xA9"), 3, "\xC3\xA9t\xC3\xA9", false},
    };
    for (const auto& [value, size, text, integer] : cases) {
        EXPECT_EQ(value.Size(), size) << text;
        EXPECT_EQ(value.Text(), text);
        EXPECT_EQ(value.isInteger(), integer) << text;
        EXPECT_TRUE(value.isSupported());
    }
    EXPECT_FALSE(AnalyticValue(SomeKind::One).isSupported()) << "an enumeration cancels the event it is in";
}

TEST(AnalyticParametersTest, MetaUseGoesToTheEngineMakersServiceOnlyAndReachesTheGeneralListenersOnce) {
    auto events = Engine::New<Tarnwick::Core::EventAggregator>();
    int general = 0;
    int session = 0;
    auto a = events->Subscribe<GeneralEventAnalytics::GeneralAnalyticsData>(
        [&](const Engine::Ref<GeneralEventAnalytics::GeneralAnalyticsData>& data) {
            ++general;
            EXPECT_EQ(data->name, "meta_use");
            EXPECT_EQ(data->eventSites, AnalyticSites::Vantor);
            // The pairs are compared in order: the level comes first, though the event is built
            // with the feature first.
            EXPECT_EQ(data->values, (AnalyticPairs{{"player_level", 12}, {"feature", "L"}, {"amount", 50}}));
        });
    auto b = events->Subscribe<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        [&](const Engine::Ref<GeneralEventAnalytics::GeneralSessionAnalyticsData>&) { ++session; });
    events->Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>("L", 12, 50));
    EXPECT_EQ(general, 1);
    EXPECT_EQ(session, 0);
}

TEST(AnalyticsDataTest, StreakStartsAgainOnATurnAndTellsEachGame) {
    auto model = Engine::New<AnalyticsData>();
    AnalyticsData& data = *model;
    std::vector<bool> told;
    data.winLoseStreakChanged.Add(&data, [&](bool won) { told.push_back(won); });
    // Three wins bring the streak to 3, so the loss that follows must jump to -1 and not count
    // down to 2; the two wins after it give 1 and 2.
    for (int i = 0; i < 3; ++i) data.UpdateWinLoseStreakLocally(true);
    std::vector<int32_t> streaks;
    for (bool won : {false, true, true}) {
        data.UpdateWinLoseStreakLocally(won);
        streaks.push_back(data.winLoseStreakValue());
    }
    EXPECT_EQ(streaks, (std::vector<int32_t>{-1, 1, 2}));
    EXPECT_EQ(told.size(), 6u);
    // One signed number holds both streaks: from 2 the first loss gives -1 and the fourth -4,
    // which is a loss streak of 4 and a win streak of 0.
    for (int i = 0; i < 4; ++i) data.UpdateWinLoseStreakLocally(false);
    EXPECT_EQ(data.winLoseStreakValue(), -4);
    EXPECT_EQ(data.winStreak(), 0);
    EXPECT_EQ(data.loseStreak(), 4);
}

TEST(AnalyticsDataTest, PurchaseTimesAreNoneWithoutHistoryAndKeptPerId) {
    auto model = Engine::New<AnalyticsData>();
    AnalyticsData& data = *model;
    // An id without purchases gives a result that tests false, not an empty list, so it has to be
    // tested before it is dereferenced.
    EXPECT_FALSE(data.GetPurchaseTimes("pack"));
    data.RegisterPurchaseTime("pack", 100);
    data.RegisterPurchaseTime("pack", 200);
    ASSERT_TRUE(data.GetPurchaseTimes("pack"));
    EXPECT_EQ(*data.GetPurchaseTimes("pack"), (std::vector<int64_t>{100, 200}));
    EXPECT_FALSE(data.GetPurchaseTimes("sale"));
}

}  // namespace Kelvo
