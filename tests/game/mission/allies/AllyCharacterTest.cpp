/*
 * Checks how allied soldiers share damage and death within a squad, stop walking when killed, sit
 * out stuns and turn to look at a point. Soldier builds each one around a health object, a
 * counting behaviour and a static movement that holds the follower list, which is what makes it a
 * leader. The squad tests strike the leader's health object and read the effect on the followers
 * at once, while the walking, stun and look tests step frames, thirty to a second.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyCharacterAnimator.h"
#include "game/mission/allies/AllyCharacterMovements.h"
#include "game/mission/allies/IAllyCharacterBehaviour.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/paths/WayPointPath.h"

namespace MissionTests {
namespace {

/// A behaviour that counts what the soldier asks of it.
class CountingAllyBehaviour : public Engine::Component, public IAllyCharacterBehaviour {
public:
    static void Describe(Engine::Type<CountingAllyBehaviour>& type) {
        type.Name("MissionTests::CountingAllyBehaviour").Base<Engine::Component>().Interface<IAllyCharacterBehaviour>();
    }
    void Init(Ref<AllyCharacter>) override {}
    void SetSquadSize(int size) override { squad = size; }
    void Stop() override { ++stops; }
    void RestartBehaviour() override { ++restarts; }
    // Stops and restarts are counted rather than flagged, so that a repeated call can be told from
    // a single one.
    int squad = 0, stops = 0, restarts = 0;
};
KELVO_REGISTER(CountingAllyBehaviour);

class AllyCharacterTest : public EnemyTest {
protected:
    /// A soldier of 100 HP; a leader lists its followers.
    Ref<AllyCharacter> Soldier(const char* name, std::vector<Ref<AllyCharacter>> followers = {}) {
        // The soldier component goes on last, when the health, behaviour and movement it works
        // with are already on the object.
        auto object = Make(name);
        object->AddComponent<DestroyableObject>()->Refill(1);
        object->AddComponent<CountingAllyBehaviour>();
        object->AddComponent<AllyCharacterMovementStatic>()->followers(std::move(followers));
        return object->AddComponent<AllyCharacter>();
    }
    static float Ratio(const Ref<AllyCharacter>& soldier) { return soldier->destroyableObject()->healthRatio(); }
    static int Living(const std::vector<Ref<AllyCharacter>>& soldiers) {
        return static_cast<int>(std::count_if(soldiers.begin(), soldiers.end(), [](auto& s) { return s->isAlive(); }));
    }
};

TEST_F(AllyCharacterTest, ASquadLosesAFollowerAsItsLeaderPassesEachShareAndOtherwiseSharesTheHit) {
    std::vector<Ref<AllyCharacter>> followers{Soldier("F1"), Soldier("F2"), Soldier("F3")};
    auto leader = Soldier("Leader", followers);
    // Four soldiers put the limits at 75, 50 and 25 % of the leader's health. A hit of 30 leaves
    // 70 %, which passes the first limit and costs one follower. The ratios then add up to 0 + 1 +
    // 1 = 2.
    leader->destroyableObject()->DoDamage(Hit(30));
    EXPECT_EQ(Living(followers), 2) << "70 % is below three quarters";
    EXPECT_FLOAT_EQ(Ratio(followers[0]) + Ratio(followers[1]) + Ratio(followers[2]), 2) << "the others are untouched";

    // From 70 to 60 % no limit is passed, so the hit is shared instead: 0.1 of the leader's health
    // times 4 soldiers is 0.4, spread over the living followers.
    leader->destroyableObject()->DoDamage(Hit(10));
    EXPECT_EQ(Living(followers), 2) << "60 % is not below two quarters";
    float shared = 0;
    // The dead follower is left out, as its own loss of 1 would raise the sum from 0.4 to 1.4.
    for (auto& follower : followers)
        if (follower->isAlive()) shared += 1 - Ratio(follower);
    EXPECT_NEAR(shared, 0.4f, 1e-5f) << "a tenth of the leader times a squad of four";
}

TEST_F(AllyCharacterTest, AShareThatWouldLeaveAFollowerAtATenthSparesItAndALoneSoldierSharesNothing) {
    auto follower = Soldier("F1");
    auto leader = Soldier("Leader", {follower});
    // The follower is brought to 0.85 first. The leader's hit then leaves it at 60 %, above the
    // one limit of 50 % for a squad of two, so it is shared: 0.4 * 2 = 0.8. That would leave the
    // follower 0.05, so it takes nothing.
    follower->destroyableObject()->DoDamage(Hit(15));
    leader->destroyableObject()->DoDamage(Hit(40));
    EXPECT_FLOAT_EQ(Ratio(follower), 0.85f) << "0.85 - 0.8 is at most a tenth";
    auto alone = Soldier("Alone");
    alone->destroyableObject()->DoDamage(Hit(90));
    EXPECT_TRUE(alone->isAlive());
}

TEST_F(AllyCharacterTest, KillingTheLeaderKillsItsFollowersEachTellingItsDeathOnceAndCreditingTheKiller) {
    std::vector<Ref<AllyCharacter>> followers{Soldier("F1"), Soldier("F2")};
    auto leader = Soldier("Leader", followers);
    leader->allyMovement()->Init(leader);
    std::vector<std::pair<Ref<IKillableEntity>, std::optional<DamageInfo>>> deaths;
    for (const auto& soldier : {leader, followers[0], followers[1]}) {
        IKillableEntity& killable = *soldier;  // watched as any combatant that can die is
        // The hit is stored with the soldier because a death may come without one; the loop at the
        // end requires it to be present for each.
        killable.Killed.Add(this, [&](const Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& hit) {
            deaths.emplace_back(entity, hit);
        });
    }
    auto killer = Soldier("Killer");
    leader->destroyableObject()->Suicide(killer);
    // Kills a body that is already dead, which must add no second round of entries to the list.
    leader->destroyableObject()->ForceKill();
    EXPECT_FALSE(leader->isAlive());
    EXPECT_EQ(Living(followers), 0);
    ASSERT_EQ(deaths.size(), 3u) << "each soldier once, however often its body is killed";
    EXPECT_EQ(std::count_if(deaths.begin(), deaths.end(), [&](const auto& death) { return death.first == leader; }), 1);
    for (const auto& [entity, hit] : deaths) {
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->damageFrom, killer) << "the squad falls to whoever felled its leader";
    }
}

TEST_F(AllyCharacterTest, ASoldierKilledOnTheRouteIsNeverSetGoingAgain) {
    auto route = Make("Route")->AddComponent<WayPointPath>();
    for (float z : {10.0f, 20.0f})
        Engine::GameObject::Create("WP", &route->transform())->transform().SetPosition({0, 0, z});
    // Called once the waypoints hang under the route and stand in their places, since the path is
    // made from them.
    route->Load();
    auto object = Make("Walker");
    object->AddComponent<DestroyableObject>()->Refill(1);
    auto agent = object->AddComponent<Navigation::FormationAgent>();
    object->AddComponent<AllyCharacterMovementPath>()->path(route);
    auto soldier = object->AddComponent<AllyCharacter>();
    soldier->allyMovement()->Init(soldier);
    Frames(3);
    ASSERT_FALSE(agent->isStopped()) << "on its way to the first waypoint";
    soldier->destroyableObject()->ForceKill();
    // A full second passes, so that anything in the movement that would set the agent going again
    // has its chance to do so.
    Frames(30);
    EXPECT_TRUE(agent->isStopped()) << "its body would slide on to the waypoint";
}

TEST_F(AllyCharacterTest, AStunWhileStunnedMovesTheEndWithoutRestartingInBetween) {
    auto soldier = Soldier("Soldier");
    auto behaviour = soldier->GetComponent<CountingAllyBehaviour>();
    soldier->ApplyStun(1);
    Frames(15);
    // Half a second in, this moves the end from frame 30 to frame 45. The checks fall at frame 35,
    // after the first stun alone would have ended, and at frame 50, after the second has.
    soldier->ApplyStun(1);
    EXPECT_EQ(behaviour->stops, 1);
    Frames(20);
    EXPECT_TRUE(soldier->isStunned()) << "the second stun ends a second after it came";
    EXPECT_EQ(behaviour->restarts, 0);
    Frames(15);
    EXPECT_FALSE(soldier->isStunned());
    EXPECT_EQ(behaviour->restarts, 1);
}

TEST_F(AllyCharacterTest, ALookFarRightTurnsTheUpperBodyItsMostAndTheHipsTheRest) {
    auto parent = Make("Soldier");
    auto body = Engine::GameObject::Create("Skin", &parent->transform());
    auto animator = body->AddComponent<AllyCharacterAnimator>();
    const float right = glm::radians(100.0f);
    // Forward is +z and right is +x, so this point lies 100 degrees to the right. The upper body
    // takes its limit of 45 and the hips the remaining 55, which at 120 degrees a second plus 0.1
    // s lasts about 0.56 s, or 17 frames; the 20 stepped below cover it.
    animator->LookAt(Vector3(std::sin(right), 0, std::cos(right)) * 5.0f);
    EXPECT_NEAR(animator->upperBodyTarget(), 45, 1e-3f);
    EXPECT_NEAR(Engine::Quaternions::Angle(animator->rootTarget(), Engine::Quaternions::identity), 55, 1e-2f);
    EXPECT_NEAR(animator->lookDuration(), 55.0f / 120 + 0.1f, 1e-3f);
    EXPECT_FALSE(animator->isLookingOnTarget());
    Frames(20);
    EXPECT_TRUE(animator->isLookingOnTarget());
}

}  // namespace
}  // namespace MissionTests
