#include "../WorldFixture.h"
#include "engine/core/AllocationCounter.h"
#include "engine/core/Quaternions.h"
#include "engine/platform/WindowImage.h"
#include "engine/world/Descendants.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/OffMeshLink.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/rendering/Lighting.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/street/StreetBench.h"
#include "engine/world/street/StreetDirector.h"
#include "engine/world/street/StreetPictures.h"
#include "engine/world/street/StreetZombie.h"

#include <fmt/format.h>

namespace Engine::Testing {
namespace {

/// The street test scene as content loads it: figures walk the navigation mesh, cross the barrier's link and
/// fall when shot. Its pictures go to build/shots for people to judge.
class StreetSceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
        // The models upload as they are read, so the window's context comes first.
        UseWindow();
        street = SceneManager::Load("scenes/test/street");
        ASSERT_TRUE(street);
        SceneManager::SetActive(*street);
        director = GameObject::Find("Director")->GetComponent<StreetDirector>();
        player = GameObject::Find("Player");
        ASSERT_TRUE(director && player);
        Frames(1);
    }

    void TearDown() override {
        if (street && street->isLoaded()) SceneManager::Unload(*street);
        WorldTest::TearDown();
    }

    void Reopen() {
        street = StreetPictures::Open();
        ASSERT_TRUE(street);
        director = GameObject::Find("Director")->GetComponent<StreetDirector>();
        player = GameObject::Find("Player");
    }

    /// Turns the player to look at a point.
    void Aim(const Vector3& at) { player->transform().LookAt(at); }

    /// The fight's budget is larger: the walkers that came over the crates are in view as well as the street.
    WindowImage Shoot(const std::string& name, int drawCallBudget = 150) {
        Window& window = UseWindow();
        Frames(1, true);
        WindowImage image = window.ReadPixels();
        image.WritePng((ShotsFolder() / (name + ".png")).string());
        fmt::print("{}: {} draw calls, {:.1f} ms\n", name, WorldRendering::lastDrawCalls(),
                   WorldRendering::lastDrawMilliseconds());
        EXPECT_LE(WorldRendering::lastDrawCalls(), drawCallBudget) << name;
        return image;
    }

    static double MeanBrightness(const WindowImage& image) {
        double sum = 0;
        for (uint8_t channel : image.rgb) sum += channel;
        return image.rgb.empty() ? 0 : sum / static_cast<double>(image.rgb.size());
    }

    Ref<Scene> street;
    Ref<StreetDirector> director;
    Ref<GameObject> player;
};

TEST_F(StreetSceneTest, FiguresWalkTheMeshAndTheirTransformsFollowTheCrowd) {
    ASSERT_EQ(director->zombies().size(), 18u);
    Ref<StreetZombie> first = director->zombies().front();
    Ref<NavMeshAgent> agent = first->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    Vector3 start = first->transform().position();
    Frames(90);
    Vector3 now = first->transform().position();
    EXPECT_LT(now.z, start.z - 3) << "it walks down the street";
    EXPECT_NEAR(glm::length(now - agent->agent()->position()), 0, 1e-3f);
    std::vector<Vector3> corners = agent->pathCorners();
    ASSERT_GE(corners.size(), 2u);
    EXPECT_NEAR(glm::length(corners.back() - agent->destination()), 0, 0.5f) << "the way ends where it goes";
    EXPECT_EQ(agent->currentArea(), std::optional<int>(0)) << "it walks on the ground";

    // A disabled agent's calls do nothing; enabling puts it back on the mesh where it stands.
    agent->SetEnabled(false);
    EXPECT_TRUE(agent->pathCorners().empty());
    EXPECT_FALSE(agent->currentArea());
    EXPECT_FALSE(agent->SetDestination({0, 0, 10}));
    EXPECT_FALSE(agent->Warp({0, 0, 10}));
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StreetSceneTest, AStoppedAgentLeavesItsTransformToCodeAndWalksOnFromWhereCodePutIt) {
    Ref<StreetZombie> walker = director->zombies().front();
    Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>();
    Frames(60);
    agent->SetStopped(true);
    Frames(60);
    // Stopped, the figure is turned round and slid half a metre aside by code, as a tween would.
    const Vector3 moved = walker->transform().position() + Vector3(0.5f, 0, 0);
    const Quaternion turned = Quaternions::LookRotation({1, 0, 0});
    walker->transform().SetPosition(moved);
    walker->transform().SetRotation(turned);
    Frames(10);
    EXPECT_NEAR(glm::distance(walker->transform().position(), moved), 0, 1e-3f) << "the agent does not fight it";
    agent->SetStopped(false);
    Frames(1);
    EXPECT_LT(glm::distance(walker->transform().position(), moved), 0.2f) << "it walks on from there";
    EXPECT_LT(Quaternions::Angle(walker->transform().rotation(), turned), 15.f) << "turning from its new facing";
}

TEST_F(StreetSceneTest, FiguresCrossTheBarriersJumpLink) {
    // Those from the far spawns start behind the barrier at z 62 and can only pass it by the link; the alley's
    // start in front of it and do not count.
    std::vector<Ref<StreetZombie>> behind;
    for (const Ref<StreetZombie>& zombie : director->zombies())
        if (zombie->transform().position().z > 63) behind.push_back(zombie);
    ASSERT_GE(behind.size(), 12u);
    Frames(900);
    int crossed = 0;
    for (const Ref<StreetZombie>& zombie : behind)
        if (zombie->transform().position().z < 58) ++crossed;
    EXPECT_GE(crossed, 8) << "of " << behind.size();
}

TEST_F(StreetSceneTest, AnAgentCrossingByHandWaitsAtTheLinkUntilTold) {
    // The first figure starts behind the barrier; it halts at the link with its ends in travel order.
    Ref<StreetZombie> walker = director->zombies().front();
    Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>();
    agent->SetAutoTraverseOffMeshLink(false);
    int frames = 0;
    while (!agent->isOnOffMeshLink() && frames++ < 1200) Frames(1);
    ASSERT_TRUE(agent->isOnOffMeshLink());
    std::optional<OffMeshLinkData> link = agent->currentOffMeshLinkData();
    ASSERT_TRUE(link);
    EXPECT_GT(link->startPos.z, link->endPos.z) << "it crosses towards the player";
    ASSERT_TRUE(link->owner);
    EXPECT_EQ(link->owner->gameObject().name(), "BarrierLink");
    Vector3 waiting = walker->transform().position();
    Frames(30);
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_NEAR(glm::length(walker->transform().position() - waiting), 0, 1e-3f) << "it waits";

    agent->CompleteOffMeshLink();
    Frames(60);
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_LT(walker->transform().position().z, link->endPos.z) << "and walks on from the far side";
}

TEST_F(StreetSceneTest, ARayFromTheCameraThatHitsABoneDropsTheFigure) {
    Frames(150);
    Ref<StreetZombie> target = director->NearestZombie();
    ASSERT_TRUE(target);
    Aim(target->aimPoint());
    Ref<StreetZombie> hit = director->Fire();
    ASSERT_TRUE(hit) << "the ray hits a bone's collider";
    EXPECT_TRUE(hit->dead());
    EXPECT_TRUE(hit->GetComponent<RagdollComponent>()->isRagdoll());
    EXPECT_FALSE(hit->GetComponent<NavMeshAgent>()->isOnNavMesh());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StreetSceneTest, ASteadyFrameOfTheWalkingStreetAllocatesNothing) {
    if (!AllocationCounter::counting()) GTEST_SKIP() << "the sanitizers own the allocator";
    // Warmed up, every buffer has reached its size; the figures' ragdolls measure their speeds on the workers.
    Frames(150);
    AllocationCounter::Start();
    Frames(120);
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

TEST_F(StreetSceneTest, PicturesOfTheStreetByDayAndNightAndOfAFight) {
    auto frames = [this](int count) { Frames(count); };
    StreetPictures::Day(frames);
    WindowImage day = Shoot("world-street-day");
    // Each picture starts from a fresh street, as the gallery's do.
    Reopen();
    StreetPictures::Night(frames);
    WindowImage night = Shoot("world-street-night");
    EXPECT_LT(MeanBrightness(night), MeanBrightness(day) * 0.6) << "night is clearly darker";

    Reopen();
    StreetPictures::Fight(frames);
    Shoot("world-fight", 170);
    int fallen = 0;
    for (const Ref<StreetZombie>& zombie : director->zombies()) fallen += zombie->dead() ? 1 : 0;
    EXPECT_EQ(fallen, 2) << "both shots hit";
}

TEST_F(StreetSceneTest, DISABLED_Bench) {
    SceneManager::Unload(*street);
    // The counter counts between its start and stop; the bench wants a running total.
    auto allocations = [total = int64_t{0}]() mutable {
        total += AllocationCounter::Stop();
        AllocationCounter::Start();
        return total;
    };
    for (int enemies : {18, 200}) fmt::print("{}\n", RunStreetBench(enemies, allocations));
}

}  // namespace
}  // namespace Engine::Testing
