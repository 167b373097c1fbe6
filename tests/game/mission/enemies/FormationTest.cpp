/*
 * Checks where formations place their followers and who leads after the leader goes. Lead() gives
 * an agent a formation, makes it leader and adds followers one by one; the order of joining
 * decides the places. Places() then reads each follower's target as a flat offset.
 */
#include "EnemyFixture.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/formation/FormationAgent.h"

namespace MissionTests {
namespace {

using Kelvo::Navigation::Formation;
using Kelvo::Navigation::FormationAgent;
using Kelvo::Navigation::FormationLine;
using Kelvo::Navigation::FormationLineShrink;
using Kelvo::Navigation::FormationSwarm;

/// A leader at the origin facing forward, with followers that join it in order.
class FormationTest : public EnemyTest {
protected:
    Ref<FormationAgent> Agent(const char* name, Vector3 at = Vector3(0)) {
        return Make(name, at)->AddComponent<FormationAgent>();
    }

    Ref<FormationAgent> Lead(const Ref<Formation>& formation, int followers) {
        auto leader = Agent("Leader");
        // The formation has to be set before SetLeader, which refuses an agent without one and
        // logs an error.
        leader->formation(formation);
        leader->SetLeader();
        for (int i = 0; i < followers; ++i) leader->AddFollower(Agent("Follower"), false);
        return leader;
    }

    /// The places of the followers as (sideways, forward) from the leader.
    static std::vector<Engine::Vector2> Places(const FormationAgent& leader) {
        // The leader stands at the origin and faces forward, so world x and z can be read directly
        // as sideways and forward.
        std::vector<Engine::Vector2> places;
        for (const auto& follower : leader.followers()) {
            const Vector3 slot = follower->targetInFormation();
            places.emplace_back(slot.x, slot.z);
        }
        return places;
    }
};

TEST_F(FormationTest, ALineFillsOutwardsByTurnsAndAShrinkingWedgeClosesUpWhenAMemberLeaves) {
    auto line = Lead(New<FormationLine>(), 5);
    EXPECT_EQ(Places(*line), (std::vector<Engine::Vector2>{{0, 0}, {-2, 0}, {2, 0}, {-4, 0}, {4, 0}}));

    auto wedge = Lead(New<FormationLineShrink>(), 4);
    EXPECT_EQ(Places(*wedge), (std::vector<Engine::Vector2>{{-2, 0}, {4, -2}, {-4, -2}, {6, -4}}));
    // A copy of the list, taken before the removal, so that index 3 still means the fourth
    // follower once the leader's own list has shrunk.
    const auto members = wedge->followers();
    wedge->RemoveFollower(members[1]);
    // It moves up from (6, -4) to (4, -2), the next place inwards on the same side.
    EXPECT_EQ(Engine::Vector2(members[3]->targetInFormation().x, members[3]->targetInFormation().z),
              Engine::Vector2(4, -2))
        << "the fourth takes the place the second left";
}

TEST_F(FormationTest, ASwarmWithoutRoomWarnsAndStillPlacesEveryone) {
    auto swarm = New<FormationSwarm>();
    // Far too little room for four agents, so the search for free places has to give up and warn.
    swarm->radius = 0.1f;
    int warnings = 0;
    const int listener = Engine::Log::Listen([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning && line.find("Consider bigger swarm radius") != line.npos) ++warnings;
    });
    auto leader = Lead(swarm, 3);
    // The listener holds a reference to the local counter, so it must be removed before the test
    // returns.
    Engine::Log::Unlisten(listener);
    // One offset for the leader and one for each of its three followers.
    EXPECT_EQ(swarm->offsets().size(), 4u);
    EXPECT_EQ(warnings, 3);
    // Crowded or not, the places stay within the radius; the small margin allows for rounding.
    for (const auto& offset : swarm->offsets()) EXPECT_LE(glm::length(offset), 0.1f + 1e-4f);
}

TEST_F(FormationTest, ALeaderThatLeavesHandsItsFollowersToTheOneLevelWithIt) {
    auto alone = Agent("Alone");
    alone->SetLeader();
    EXPECT_FALSE(alone->isLeader());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Formation agent needs to have formation set to be leader"), std::string::npos);

    // Of a wedge, the first follower stands level with the leader; the others stand behind.
    auto formation = New<FormationLineShrink>();
    auto leader = Lead(formation, 3);
    const auto members = leader->followers();
    // The three followers stand at (-2, 0), (4, -2) and (-4, -2). The first is level with the
    // leader at forward 0, so it takes over; the formation passes to it and the other two follow
    // it in their old order.
    auto successor = leader->Disable();
    EXPECT_EQ(successor, members[0]);
    EXPECT_EQ(formation->leader(), members[0]);
    EXPECT_TRUE(successor->isLeader());
    EXPECT_EQ(successor->followers(), (std::vector<Ref<FormationAgent>>{members[1], members[2]}));
    for (const auto& member : successor->followers()) EXPECT_EQ(member->leader(), successor);
    EXPECT_FALSE(leader->isPartOfFormation());

    auto last = Lead(New<FormationLine>(), 0);
    EXPECT_FALSE(last->Disable()) << "a leader without followers leaves nobody in charge";
}

}  // namespace
}  // namespace MissionTests
