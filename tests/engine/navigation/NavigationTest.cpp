/*
 * Bakes one small street into a navigation mesh and checks the bake itself, point queries, paths,
 * the refusal of bad input and the agents that walk on the result. Street supplies the geometry,
 * BakeNavMesh turns it into bytes, NavMesh::Load reads them, and a NavCrowd moves its agents in
 * fixed time steps. The bytes behind StreetMesh are baked once and shared, but a call loads a new
 * mesh from them, so one test can switch a link off without touching another's mesh.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMeshBake.h"

namespace Engine {
namespace {

// A flat rectangle at the height of min.y; max.y is not read. The corners are ordered so that both
// triangles face up.
NavBakeMesh Quad(Vector3 min, Vector3 max, int area = NavArea::Walkable) {
    NavBakeMesh mesh;
    mesh.vertices = {{min.x, min.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, min.y, min.z}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.area = area;
    return mesh;
}

NavBakeMesh Block(Vector3 min, Vector3 max, int area) {
    NavBakeMesh mesh;
    // The bits of i choose the corner: bit 0 takes the far x, bit 1 the far y and bit 2 the far z.
    // Corner 5 is thus far in x and z but at the bottom, and the top face is made of 2, 3, 6 and
    // 7. The index list below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    // Faces wound so that the top faces up; sides only need to exist to block.
    mesh.indices = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                    1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    mesh.area = area;
    return mesh;
}

/// A street 10 m wide and 40 m long with a block in the middle, a crate that can be climbed, a flying surface over
/// its far end, and a roof across a gap that a jump link reaches.
NavBakeInputs Street() {
    NavBakeInputs inputs;
    inputs.meshes.push_back(Quad({-5, 0, 0}, {5, 0, 40}));
    inputs.meshes.push_back(Block({-2, 0, 18}, {2, 3, 22}, NavArea::NotWalkable));
    // The street's floor runs on underneath this block, and a point down there must not count as
    // ground.
    inputs.meshes.back().solid = true;
    inputs.meshes.push_back(Block({2.5f, 0, 5}, {4.5f, 0.4f, 8}, NavArea::Climbable));
    inputs.meshes.push_back(Quad({-5, 0, 30}, {5, 0, 40}, NavArea::Fly));
    inputs.meshes.push_back(Quad({-5, 1.5f, 44}, {5, 1.5f, 54}));
    NavBakeMesh ignored = Quad({20, 0, 0}, {30, 0, 10});
    ignored.layer = 5;
    inputs.meshes.push_back(ignored);
    // Clears bit 5 and leaves the rest set, so the quad on layer 5 is the one mesh that is left
    // out.
    inputs.layerMask = ~(1u << 5);
    // The link leaves the street, which ends at z 40, and lands on the roof, which begins at z 44
    // and lies 1.5 m higher. Tests cross it both ways.
    inputs.links.push_back({{0, 0, 38.5f}, {0, 1.5f, 45.5f}, 0.6f, true, NavArea::Jump});
    return inputs;
}

Ref<NavMesh> StreetMesh() {
    static const std::vector<uint8_t> baked = BakeNavMesh(Street(), NavBakeSettings{});
    return NavMesh::Load(baked);
}

// An area number is a bit position in a mask. Shifts bind tighter than |, so the terms need no
// brackets.
constexpr uint32_t Ground = 1u << NavArea::Walkable | 1u << NavArea::Climbable;
constexpr uint32_t WithJumps = Ground | 1u << NavArea::Jump;

TEST(NavMesh, BakesTheStreetWithItsAreasAndLeavesTheBlockOut) {
    const Ref<NavMesh> mesh = StreetMesh();
    const std::vector<NavTriangle> triangles = mesh->Triangles();
    ASSERT_FALSE(triangles.empty());
    std::set<int> areas;
    for (const NavTriangle& t : triangles) {
        areas.insert(t.area);
        // The centre is tested rather than the corners, since triangles beside the block may share
        // its edge.
        const Vector3 c = (t.a + t.b + t.c) / 3.f;
        EXPECT_FALSE(c.x > -2 && c.x < 2 && c.z > 18 && c.z < 22) << "a triangle on or in the block";
        EXPECT_LT(c.x, 15) << "a triangle from a layer outside the mask";
    }
    // The block's NotWalkable area leaves no triangles, and Jump is absent because the link is
    // counted on its own.
    EXPECT_EQ(areas, (std::set<int>{NavArea::Walkable, NavArea::Climbable, NavArea::Fly}));
    EXPECT_EQ(mesh->LinkCount(), 1);
}

TEST(NavMesh, SamplesAreasByMaskAndMaskZeroMatchesNothing) {
    const Ref<NavMesh> mesh = StreetMesh();
    struct Case {
        Vector3 point;
        float radius;
        uint32_t mask;
        std::optional<float> height;
    };
    // A case without a height expects a miss. The fourth point is about 0.4 below the flying
    // surface and so within its radius of 1. The last one is 1 m above the top of the block and
    // still misses, as nothing was baked there.
    const Case cases[] = {
        {{0, 0.5f, 10}, 1, Ground, 0.f},
        {{0, 0.5f, 10}, 1, 0, std::nullopt},
        {{0, 0.5f, 10}, 1, 1u << NavArea::Fly, std::nullopt},
        {{0, 2.5f, 35}, 1, 1u << NavArea::Fly, 2.9f},
        {{0, 0, 35}, 1, 1u << NavArea::Fly, std::nullopt},  // the flying surface is 2.9 up, beyond the radius
        {{3.5f, 1, 6.5f}, 1, 1u << NavArea::Climbable, 0.4f},
        {{0, 4, 20}, 1, Ground, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto hit = mesh->SamplePosition(c.point, c.radius, c.mask);
        // This has to stop the test on a mismatch, because the next line reads the expected height
        // whenever there is a hit.
        ASSERT_EQ(hit.has_value(), c.height.has_value()) << c.point.x << "," << c.point.y << "," << c.point.z;
        if (hit) EXPECT_NEAR(hit->position.y, *c.height, 0.2f);
    }
    EXPECT_EQ(mesh->AreaAt({3.5f, 0.5f, 6.5f}), NavArea::Climbable);
    EXPECT_EQ(mesh->AreaAt({0, 0.1f, 10}), NavArea::Walkable);
    EXPECT_EQ(mesh->AreaAt({0, 0.1f, 100}), std::nullopt);
}

TEST(NavMesh, PathsGoAroundTheBlockAndReportTheirStatus) {
    const Ref<NavMesh> mesh = StreetMesh();
    const NavPath around = mesh->CalculatePath({0, 0, 12}, {0, 0, 28}, Ground);
    ASSERT_EQ(around.status, NavPathStatus::Complete);
    // The straight line along x 0 would run through the block, so at least one corner is needed
    // between the two ends.
    ASSERT_GE(around.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(around.corners.front(), Vector3(0, 0, 12)), 0, 0.3f);
    EXPECT_NEAR(glm::distance(around.corners.back(), Vector3(0, 0, 28)), 0, 0.3f);
    // The first and last corners lie near x 0 and are skipped; those between must clear the block,
    // which reaches from -2 to 2.
    for (size_t i = 1; i + 1 < around.corners.size(); ++i) EXPECT_GE(std::abs(around.corners[i].x), 2.f);

    struct Case {
        const char* what;
        Vector3 to;
        uint32_t mask;
        NavPathStatus status;
    };
    // Partial stands for a destination that is on the mesh but out of reach, like the roof when
    // jumps are masked out. None stands for a path whose ends find no ground with the given mask.
    const Case cases[] = {
        {"over the jump", {0, 1.5f, 50}, WithJumps, NavPathStatus::Complete},
        {"the roof without jumps", {0, 1.5f, 50}, Ground, NavPathStatus::Partial},
        {"mask zero", {0, 0, 28}, 0, NavPathStatus::None},
        {"off the mesh", {0, 0, 200}, Ground, NavPathStatus::None},
        {"the middle of the solid block", {0, 0, 20}, Ground, NavPathStatus::None},
    };
    for (const Case& c : cases) EXPECT_EQ(mesh->CalculatePath({0, 0, 12}, c.to, c.mask).status, c.status) << c.what;
    const NavPath jump = mesh->CalculatePath({0, 0, 12}, {0, 1.5f, 50}, WithJumps);
    EXPECT_NE(std::find(jump.linkStart.begin(), jump.linkStart.end(), true), jump.linkStart.end());
}

TEST(NavMesh, HooksRunAroundTheBakeEvenWhenItFails) {
    std::string order;
    NavBakeHooks hooks;
    hooks.before.push_back([&] { order += "before "; });
    hooks.after.push_back([&] { order += "after"; });
    // Collecting the geometry is a step of the bake, so whatever the before hooks change is in
    // place when the inputs are gathered.
    auto collect = [&] {
        order += "collect ";
        return Street();
    };
    EXPECT_FALSE(BakeNavMesh(hooks, collect, NavBakeSettings{}).empty());
    EXPECT_EQ(order, "before collect after");
    order.clear();
    // Empty inputs make the bake throw, and the after hook must still run. This collector writes
    // nothing to the log, hence no "collect" in the expected order.
    EXPECT_THROW(BakeNavMesh(hooks, [] { return NavBakeInputs{}; }, NavBakeSettings{}), std::runtime_error);
    EXPECT_EQ(order, "before after");
}

TEST(NavMesh, TrianglesWithoutAreaAreSkippedAndAPointThatIsNotANumberIsRefused) {
    NavBakeInputs inputs = Street();
    // Both ends have z 60, so the two triangles of this quad have no area. The indices 4, 4, 4 add
    // one that is a single point.
    NavBakeMesh flat = Quad({-5, 0, 60}, {5, 0, 60});
    flat.vertices.push_back({0, 0, 60});
    flat.indices.insert(flat.indices.end(), {4, 4, 4});
    inputs.meshes.push_back(flat);
    const Ref<NavMesh> mesh = NavMesh::Load(BakeNavMesh(inputs, NavBakeSettings{}));
    // An equal count shows that the flat triangles added nothing and did not fail the bake.
    EXPECT_EQ(mesh->Triangles().size(), StreetMesh()->Triangles().size());

    // Vertex 1 belongs to the quad's first triangle, so the bad value is really in use.
    inputs.meshes.back().vertices[1].y = std::numeric_limits<float>::quiet_NaN();
    // Caught by hand instead of with EXPECT_THROW so that the message can be checked too.
    try {
        BakeNavMesh(inputs, NavBakeSettings{});
        ADD_FAILURE() << "a point that is not a number was baked";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("not a number"), std::string::npos) << e.what();
    }
}

TEST(NavMesh, RejectsBytesThatAreNotANavigationFile) {
    std::vector<uint8_t> baked = BakeNavMesh(Street(), NavBakeSettings{});
    EXPECT_THROW(NavMesh::Load(std::vector<uint8_t>{1, 2, 3}), std::runtime_error);
    EXPECT_THROW(NavMesh::Load(std::span(baked).first(baked.size() - 10)), std::runtime_error);
    // Read with the low byte first, these four bytes make 0x7fffffff, the largest signed 32-bit
    // number.
    baked[8] = 0xff, baked[9] = 0xff, baked[10] = 0xff, baked[11] = 0x7f;  // an absurd link count
    EXPECT_THROW(NavMesh::Load(baked), std::runtime_error);
}

// Steps the crowd by 0.05 s and calls `each` after a step. The time is summed in floats, so a run
// may be one step longer than the division suggests; checks on positions need some tolerance.
void Simulate(NavCrowd& crowd, float seconds, const std::function<void()>& each = {}) {
    for (float t = 0; t < seconds; t += 0.05f) {
        crowd.Update(0.05f);
        if (each) each();
    }
}

TEST(NavAgent, WalksToItsDestinationStopsOnRequestAndDoesNothingWhileDisabled) {
    auto crowd = New<NavCrowd>(StreetMesh());
    NavAgentSettings settings;
    // The agent's position is kept 0.5 above the ground, which is why the arrival checks below
    // expect a y of 0.5 for a destination at y 0.
    settings.areaMask = Ground, settings.baseOffset = 0.5f;
    const Ref<NavAgent> agent = crowd->CreateAgent(settings, {0, 0, 2});
    ASSERT_TRUE(agent->IsEnabled());
    ASSERT_TRUE(agent->SetDestination({0, 0, 28}));
    Simulate(*crowd, 1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_GT(glm::length(agent->velocity()), 1);
    // The w of a rotation is the cosine of half its angle, so a value above 0.5 means a turn of
    // less than 120 degrees from the unrotated facing.
    EXPECT_GT(agent->rotation().w, 0.5f) << "it faces along the street";

    agent->SetStopped(true);
    // Leaves time to slow down before the resting position is taken.
    Simulate(*crowd, 2);
    const Vector3 held = agent->position();
    Simulate(*crowd, 0.5f);
    EXPECT_LT(glm::distance(agent->position(), held), 0.05f);
    // Stopping keeps the path, so the agent can go on later without a new destination.
    EXPECT_TRUE(agent->hasPath());
    agent->SetStopped(false);
    Simulate(*crowd, 15);
    EXPECT_LT(glm::distance(agent->position(), Vector3(0, 0.5f, 28)), 0.5f);
    EXPECT_LT(agent->remainingDistance(), 0.5f);

    agent->Disable();
    // Accepted while disabled, but it moves nothing until the agent is enabled again.
    EXPECT_TRUE(agent->SetDestination({0, 0, 2}));
    Simulate(*crowd, 1);
    EXPECT_LT(glm::distance(agent->position(), Vector3(0, 0.5f, 28)), 0.5f);
    ASSERT_TRUE(agent->Enable());
    ASSERT_TRUE(agent->Warp({0, 0, 10}));
    EXPECT_NEAR(agent->position().z, 10, 0.1f);
    Simulate(*crowd, 6);
    // No destination was set after the warp to z 10, so getting here shows that the one given
    // while disabled, at z 2, was kept.
    EXPECT_LT(agent->position().z, 3);
}

TEST(NavAgent, StopsItsStoppingDistanceShortWithOrWithoutBraking) {
    for (bool braking : {true, false}) {
        auto crowd = New<NavCrowd>(StreetMesh());
        NavAgentSettings settings;
        settings.areaMask = Ground, settings.stoppingDistance = 3, settings.autoBraking = braking;
        const Ref<NavAgent> agent = crowd->CreateAgent(settings, {0, 0, 2});
        ASSERT_TRUE(agent->SetDestination({0, 0, 28}));
        Simulate(*crowd, 12);
        SCOPED_TRACE(braking ? "braking" : "not braking");
        // The destination at z 28 less the stopping distance of 3 gives z 25; the bounds leave
        // some room on both sides.
        EXPECT_GT(agent->position().z, 24.5f);
        EXPECT_LT(agent->position().z, 26.2f) << "it halts short of the destination";
        EXPECT_LT(glm::length(agent->velocity()), 0.05f);
        const Vector3 held = agent->position();
        // A second look two seconds later catches an agent that creeps on or swings back and
        // forth.
        Simulate(*crowd, 2);
        EXPECT_LT(glm::distance(agent->position(), held), 0.05f) << "and stays there";
    }
}

TEST(NavAgent, LowerPriorityValueKeepsItsLineWhenTwoMeet) {
    auto crowd = New<NavCrowd>(StreetMesh());
    NavAgentSettings settings;
    settings.areaMask = Ground, settings.speed = 2;
    settings.priority = 10;
    const Ref<NavAgent> winner = crowd->CreateAgent(settings, {0.1f, 0, 2});
    settings.priority = 150;
    const Ref<NavAgent> loser = crowd->CreateAgent(settings, {-0.1f, 0, 16});
    // The two lines are 0.2 m apart and run in opposite directions. From 14 m apart at 2 m/s each,
    // the agents meet after about 3.5 s, and one has to give way.
    winner->SetDestination({0.1f, 0, 16});
    loser->SetDestination({-0.1f, 0, 2});
    float winnerSwerve = 0, loserSwerve = 0, closest = 100;
    Simulate(*crowd, 9, [&] {
        // The largest distance from the line is kept over the whole run, since an agent may be
        // back on its line by the end.
        winnerSwerve = std::max(winnerSwerve, std::abs(winner->position().x - 0.1f));
        loserSwerve = std::max(loserSwerve, std::abs(loser->position().x + 0.1f));
        closest = std::min(closest, glm::distance(winner->position(), loser->position()));
    });
    EXPECT_LT(winnerSwerve, 0.2f);
    EXPECT_GT(loserSwerve, 0.6f);
    // The smallest gap of the run shows whether they walked through each other, which their final
    // positions could not.
    EXPECT_GT(closest, 0.7f);
    EXPECT_GT(winner->position().z, 15);
}

TEST(NavAgent, HaltsAtALinkUntilItsOwnerCompletesIt) {
    const Ref<NavMesh> mesh = StreetMesh();
    int owner = 0;
    // The owner is an opaque pointer that comes back in the crossing; here its address alone
    // matters.
    mesh->SetLinkUser(0, &owner);
    auto crowd = New<NavCrowd>(mesh);
    NavAgentSettings settings;
    settings.areaMask = WithJumps;
    const Ref<NavAgent> jumper = crowd->CreateAgent(settings, {3.5f, 0, 30});
    jumper->SetDestination({0, 1.5f, 50});
    Simulate(*crowd, 6);
    ASSERT_TRUE(jumper->IsOnLink());
    const NavLinkCrossing link = *jumper->currentLink();
    EXPECT_EQ(link.user, &owner);
    EXPECT_NEAR(link.start.z, 38.5f, 0.7f);
    EXPECT_NEAR(link.end.y, 1.5f, 0.2f);
    const Vector3 waiting = jumper->position();
    Simulate(*crowd, 2);
    EXPECT_LT(glm::distance(jumper->position(), waiting), 0.05f) << "it waits for its owner";

    // Switched off while in use: nobody else may take it, but the one on it finishes.
    mesh->SetLinkEnabled(0, false);
    const Ref<NavAgent> other = crowd->CreateAgent(settings, {-3.5f, 0, 30});
    other->SetDestination({0, 1.5f, 50});
    // No update has run since SetDestination, so the status must be known as soon as that call
    // returns.
    EXPECT_EQ(other->pathStatus(), NavPathStatus::Partial);
    EXPECT_EQ(mesh->CalculatePath({0, 0, 30}, {0, 1.5f, 50}, WithJumps).status, NavPathStatus::Partial);
    // The crossing was begun before the link was switched off, so completing it must still bring
    // the agent to the roof.
    jumper->CompleteLink();
    EXPECT_FALSE(jumper->IsOnLink());
    Simulate(*crowd, 4);
    EXPECT_LT(glm::distance(jumper->position(), Vector3(0, 1.5f, 50)), 0.5f);
    EXPECT_FALSE(other->IsOnLink());
    // The street ends at z 40, so the second agent came up to the gap at most and did not cross.
    EXPECT_LT(other->position().z, 41);

    // Back down the same link: its ends come in the order of this crossing.
    mesh->SetLinkEnabled(0, true);
    jumper->SetDestination({0, 0, 30});
    Simulate(*crowd, 6);
    ASSERT_TRUE(jumper->IsOnLink());
    // The crossing now starts at the roof end, 1.5 up, and ends on the street at z 38.5.
    EXPECT_NEAR(jumper->currentLink()->start.y, 1.5f, 0.2f);
    EXPECT_NEAR(jumper->currentLink()->end.z, 38.5f, 0.7f);
}

}  // namespace
}  // namespace Engine
