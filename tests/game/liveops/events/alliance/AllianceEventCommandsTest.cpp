/*
 * Checks the three alliance event requests: the id and fields each one posts, and what adding
 * points does to the local alliance record. The first test only builds commands and compares their
 * fields, while the second performs one command several times on the same record to follow its
 * total.
 */
#include <gtest/gtest.h>

#include "framework/server/ServerFixture.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"

namespace AllianceEventCommandsTests {

using namespace Kelvo::Alliances;
using Kelvo::RegularEvents::EventsAllianceDataRaw;
using ServerTests::Fields;
using ServerTests::FieldsOf;

TEST(AllianceEventCommandsTest, EachPostsTheEventAndItsNumbersButNeverTheRulesParameters) {
    const AddAllianceEventPointsCommand points("e1", 120, "gold", "500");
    EXPECT_EQ(points.id(), "addallianceeventpoints");
    // The whole set of fields is compared, so posting the rule's parameters as an extra field
    // would fail here.
    EXPECT_EQ(FieldsOf(points), (Fields{{"eventId", "e1"}, {"points", "120"}, {"ruleId", "gold"}}));
    EXPECT_EQ(points.ruleParameters, "500") << "kept for the subscribers";
    const ClaimAllianceEventTierCommand tier("e1", 3);
    EXPECT_EQ(tier.id(), "claimallianceeventtier");
    EXPECT_EQ(FieldsOf(tier), (Fields{{"eventId", "e1"}, {"eventTierId", "3"}}));
    // Rank 0 is a real value and must be posted as "0", not left out.
    const ClaimAllianceEventRankCommand rank("e1", 0);
    EXPECT_EQ(rank.id(), "claimallianceeventrank");
    EXPECT_EQ(FieldsOf(rank), (Fields{{"eventId", "e1"}, {"rankId", "0"}}));
}

TEST(AllianceEventCommandsTest, PointsGrowTheAlliancesTotalMakingAMissingEntryAndLeaveARecordWithoutEventsAlone) {
    KelvoAllianceDataRaw alliance;
    KelvoAlliancePlayerDataRaw player;
    AddAllianceEventPointsCommand points("e1", 120, "gold", "500");
    points.Perform(alliance, player);
    EXPECT_FALSE(alliance.allianceEventsData) << "a record without events data is not given one";

    alliance.allianceEventsData = Engine::New<EventsAllianceDataRaw>();
    points.Perform(alliance, player);
    // Checked before the lookups below, because indexing a map with a missing key would add an
    // empty entry that is then dereferenced.
    ASSERT_TRUE(alliance.allianceEventsData->allianceEvents.contains("e1"));
    EXPECT_EQ(alliance.allianceEventsData->allianceEvents["e1"]->pointsTotal, 120);
    // Performing is additive: the same command adds its 120 again, 120 + 120 = 240, so each extra
    // call changes the total.
    points.Perform(alliance, player);
    EXPECT_EQ(alliance.allianceEventsData->allianceEvents["e1"]->pointsTotal, 240) << "performed again on a reply";
    EXPECT_TRUE(alliance.allianceEventsData->allianceEvents["e1"]->playerEventPoints.empty())
        << "the members' shares are the server's to tell";
}

}  // namespace AllianceEventCommandsTests
