/*
 * Checks how the join-request cache and the member cache keep, expire and order what they are
 * given. The fixture signs in first and takes now from the program's server time. The tests then
 * hand records straight to each cache's Store, dated back from that now, so that the edges of
 * expiry and of being online can be hit to the second.
 */
#include "../OverServerFixture.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/model/records/alliances/KelvoJoinAllianceRequestDataRaw.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/AlliancePlayer.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"
#include "game/social/alliances/requests/JoinRequest.h"

namespace AllianceProgramTests {
using namespace Kelvo;
using namespace Kelvo::Alliances;
using Engine::New;
using Engine::Ref;

/// The shipped program's alliance caches, fed replies as the server would send them.
class AllianceCachesOverServerTest : public OverServerTests::OverServerTest {
protected:
    void SetUp() override {
        OverServerTest::SetUp();
        // A failed assertion inside StartSignedIn leaves only that function; the macro ends this
        // SetUp too, before the player manager is used.
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        now = static_cast<int64_t>(playerManager()->serverTime()->currentTimeStamp());
    }
    Ref<AllianceJoinRequestsCache> requests() const { return Manager<AllianceJoinRequestsCache>("Alliances"); }
    Ref<AlliancePlayersCache> members() const { return Manager<AlliancePlayersCache>("Alliances"); }

    // The player's id doubles as the name. The hero power of 700 is what the applicant's power is
    // later checked against.
    static Ref<KelvoJoinAllianceRequestDataRaw> Request(const std::string& player, int64_t created) {
        auto record = New<KelvoJoinAllianceRequestDataRaw>();
        record->playerId = player;
        record->playerName = player;
        record->createdTimestamp = created;
        record->heroPower = 700;
        return record;
    }
    // The name and last action sit in a nested record that has to be created first, while the id
    // and total power belong to the outer one.
    static Ref<KelvoAlliancePlayerDetailDataRaw> Member(const std::string& name, int32_t power, int64_t lastAction) {
        auto member = New<KelvoAlliancePlayerDetailDataRaw>();
        member->playerId = "id-" + name;
        member->alliancePlayerData = New<KelvoAlliancePlayerDataRaw>();
        member->alliancePlayerData->playerName = name;
        member->alliancePlayerData->lastAction = lastAction;
        member->totalPower = power;
        return member;
    }
    std::vector<std::string> Names(const AlliancePlayersCache::Members& list) const {
        std::vector<std::string> names;
        for (const auto& member : list) names.push_back(member->name());
        return names;
    }

    int64_t now = 0;
    // Seven days in seconds, 604800. The expectations hold only while the request cache uses the
    // same span.
    const int64_t lifetime = 7 * 86400;
};

TEST_F(AllianceCachesOverServerTest, RequestsRunOutAfterTheirLifetimeAndTheNextFetchFollowsTheFirstToRunOut) {
    int updates = 0;
    requests()->RequestsUpdated.Add(this, [&] { ++updates; });
    // Measured against the lifetime, the four have 0, -1, 5 and 40 seconds left, so only "gone" is
    // past its end.
    requests()->Store({Request("kept", now - lifetime), Request("gone", now - lifetime - 1),
                       Request("soon", now - lifetime + 5), Request("later", now - lifetime + 40)});
    EXPECT_EQ(updates, 1);
    // "kept" is the nearest to run out, with 0 seconds left, and the fetch is due one second
    // later: 0 + 1 = 1.
    EXPECT_DOUBLE_EQ(requests()->GetClosestUpdateTime(60), 1)
        << "the one at its last second is kept, the one a second older dropped";
    // The new list replaces the old one, so "soon" is now the nearest, with 5 seconds left, and
    // the answer is 5 + 1 = 6.
    requests()->Store({Request("soon", now - lifetime + 5), Request("later", now - lifetime + 40)});
    EXPECT_DOUBLE_EQ(requests()->GetClosestUpdateTime(60), 6) << "a second after the first runs out";
    requests()->Store({});
    EXPECT_DOUBLE_EQ(requests()->GetClosestUpdateTime(60), 60) << "the reload period";
    // The handler refers to a local counter, so it is taken off before the test ends.
    requests()->RequestsUpdated.RemoveAll(this);

    const auto request = New<JoinRequest>(Request("abe", now), lifetime, nullptr, playerManager());
    EXPECT_EQ(request->secondsTillExpiration(), lifetime);
    const auto member = request->CreatePlayer(nullptr, 900);
    EXPECT_EQ(member->lastOnlineSeconds(), 3600) << "an applicant was last seen an hour ago";
    // The power is the request's own 700 and not the 900 passed to CreatePlayer.
    EXPECT_EQ(member->power(), 700);
    ASSERT_EQ(member->record().heroes->heroes.size(), 1u);
    EXPECT_EQ(member->record().heroes->heroes.begin()->first, "Nolan") << "the roster's own id";
}

TEST_F(AllianceCachesOverServerTest, AnotherAlliancesListIsStoredSortedAndKeptForTheCachingTime) {
    auto alliance = New<KelvoAllianceDataRaw>();
    alliance->id = "al0000000000000001";
    int received = 0;
    members()->OtherAllianceReceived.Add(this, [&] { ++received; });
    // The order given differs from the sorted one, so the two lists can be told apart below. The
    // last actions lie 0, 900, 86399 and 86400 seconds back, on either side of the limits tested.
    members()->Store(alliance, {Member("a", 500, now), Member("B", 500, now - 900), Member("c", 900, now - 86399),
                                Member("d", 100, now - 86400)});
    EXPECT_EQ(received, 1);
    members()->OtherAllianceReceived.RemoveAll(this);
    const auto sorted = members()->GetSortedAllianceMembers(alliance->id, false);
    ASSERT_TRUE(sorted) << "within the caching time no fetch is needed";
    // "B" and "a" tie at 500, and a capital B (66) comes before a small a (97) in ordinal order;
    // ignoring case would turn them round.
    EXPECT_EQ(Names(*sorted), (std::vector<std::string>{"c", "B", "a", "d"}))
        << "power first, then names in ordinal order";
    EXPECT_EQ(Names(*members()->GetAllianceMembers(alliance->id, false)),
              (std::vector<std::string>{"a", "B", "c", "d"}))
        << "the stored list keeps the server's order";
    const auto list = *members()->GetAllianceMembers(alliance->id, false);
    EXPECT_TRUE(list[0]->isOnline());
    EXPECT_FALSE(list[1]->isOnline()) << "away exactly as long as a member counts as online";
    // Whole days by integer division: 86399 / 86400 is 0, and one second more makes it 1.
    EXPECT_EQ(list[2]->lastOnlineSeconds() / 86400, 0);
    EXPECT_EQ(list[3]->lastOnlineSeconds() / 86400, 1);
    EXPECT_TRUE(members()->IsPlayerOnline(Manager<AllianceManager>("Alliances")->playerId()))
        << "the player is online without an alliance";
    EXPECT_FALSE(members()->GetAllianceMembers(alliance->id, true)) << "a forced ask always fetches";
}

}  // namespace AllianceProgramTests
