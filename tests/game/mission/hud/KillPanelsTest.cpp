/*
 * Drives the chain-kill panel, the badge panel and the challenge stars and checks what they show.
 * The fixture makes the first two from prefabs through a container holding a chain counter, an
 * event hub and a bullet camera. Kill then tells the counter and the enemy's own event of a death,
 * and Frames lets time pass. The badge panel also needs a published mission start, which carries
 * the spawner. The star test uses neither prefab nor container and builds its images by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../enemies/EnemyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/inject/Container.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/BulletFollowCamera.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/challenges/badges/Badges.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/badges/BadgesGui.h"
#include "game/mission/hud/chainkill/ChainKillGui.h"
#include "game/mission/hud/challenges/ChallengesHudGui.h"
#include "game/mission/hud/counter/CounterGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/start/events/MissionStartEvents.h"

namespace HudTests {
using namespace MissionTests;
namespace {

/// The HUD's authored chain-kill and badge sections, made through a container as the HUD's scene makes them, with
/// the mission's chain counter, event hub, spawner and bullet camera.
class KillPanelsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The content has to be in place before Section looks up a prefab by its path.
        UseShippedContent(data.path() / "cache");
        counter = Make("Chains")->AddComponent<ChainKillCounter>();
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        camera = Make("Bullet Camera")->AddComponent<BulletFollowCamera>();
        player = Make("Player")->AddComponent<PlayerController>();
        container = New<Engine::Container>();
        // Bound before a test calls Section, since the container can only supply what it already
        // holds. The spawner is left out: it reaches the badge panel through the mission start
        // event.
        container->Bind(counter);
        container->Bind(events);
        container->Bind(camera);
    }
    void TearDown() override {
        EnemyTest::TearDown();
        // The asset state is static and would outlive the fixture, so it is reset for the next
        // test, after the base fixture has finished its own teardown.
        Engine::Assets::ResetForTests();
    }
    template <class T>
    Ref<T> Section(const char* prefab) {
        auto made = container->Instantiate(*Engine::SceneFile::Prefab(prefab), nullptr);
        return made->GetComponent<T>();
    }
    // The section's own object stays up while its child "Panel" pops in and out, so the tests look
    // at the child. Gives null if there is no such child.
    static Engine::GameObject* Panel(const ChainKillGui& gui) {
        Engine::Transform* panel = gui.transform().Find("Panel");
        return panel ? &panel->gameObject() : nullptr;
    }
    /// A kill of a spawned enemy, by a headshot of the player's or by a blast.
    void Kill(bool headshot) {
        // A new enemy for every kill, so that no body dies twice.
        auto zombie = Make("Enemy")->AddComponent<Zombie>();
        // Joins the spawner before Killed is raised, so that a listener which follows the
        // spawner's enemies can attach in time.
        spawner->Add(zombie);
        DamageInfo hit = Hit(100);
        hit.headshot = headshot;
        hit.damageFrom = player;
        // The chain hears of the killing hit first, as the enemy's health tells it before the enemy falls.
        if (headshot) counter->RegisterEnemyDeath(hit);
        // Raises the event directly: no damage is dealt to the enemy's health, and only the
        // listeners run.
        zombie->Killed.Raise(zombie, hit);
    }

    Engine::Testing::TestFolder data{"kill-panels"};
    Ref<ChainKillCounter> counter;
    Ref<ZombieSpawner> spawner;
    Ref<BulletFollowCamera> camera;
    Ref<PlayerController> player;
    Ref<Tarnwick::Core::EventAggregator> events = New<Tarnwick::Core::EventAggregator>();
    Ref<Engine::Container> container;
};

TEST_F(KillPanelsTest, TheChainPanelPopsInWithTheFirstKillRollsOnAndPopsOutWhenTheChainEnds) {
    auto gui = Section<ChainKillGui>("prefabs/hud/chain_kill");
    ASSERT_TRUE(gui);
    gui->FirstInitialize();
    gui->Initialize();
    Frames(1);
    EXPECT_FALSE(Panel(*gui)->activeSelf());
    Kill(true);
    EXPECT_TRUE(Panel(*gui)->activeSelf());
    EXPECT_EQ(gui->lastKillAmount(), 1);
    Kill(true);
    Kill(true);
    EXPECT_EQ(gui->lastKillAmount(), 3);
    // With frames of 1/30 s these 360 frames make 12 s, enough for the five-second chain and the
    // pop-out after it.
    Frames(6 * 60);
    EXPECT_FALSE(gui->isShown()) << "the chain ran out after its five seconds";
    EXPECT_FALSE(Panel(*gui)->activeSelf()) << "and the pop-out is done";
}

TEST_F(KillPanelsTest, KillsWhileTheHudIsHiddenCatchUpAndATutorialsHiddenSectionListensAgainWhenShown) {
    auto gui = Section<ChainKillGui>("prefabs/hud/chain_kill");
    gui->FirstInitialize();
    gui->Initialize();
    gui->BeforeHide();
    Kill(true);
    Kill(true);
    // The counter goes on counting to 2, but the hidden section no longer follows it.
    EXPECT_EQ(gui->lastKillAmount(), 0);
    gui->Initialize();
    EXPECT_TRUE(gui->isShown());
    EXPECT_EQ(gui->lastKillAmount(), 2) << "straight to the present length";

    // A tutorial hides the section and shows it again while the HUD stays up.
    gui->gameObject().SetActive(false);
    gui->gameObject().SetActive(true);
    Kill(true);
    EXPECT_EQ(gui->lastKillAmount(), 3);
}

TEST_F(KillPanelsTest, BadgesShowOneAfterTheOtherAndKillsWhileDisabledNeitherCountNorShow) {
    auto gui = Section<BadgesGui>("prefabs/hud/badges");
    ASSERT_TRUE(gui);
    gui->FirstInitialize();
    auto started = New<MissionStartedEvent>();
    started->zombieSpawner = spawner;
    // Published after FirstInitialize, because the section must already be listening to learn of
    // the spawner.
    events->Publish(started);

    gui->Deactivate(true);
    for (int i = 0; i < 3; ++i) Kill(true);
    EXPECT_FALSE(gui->activeBadge());
    // 12 s let the chain of the three uncounted kills run out. Otherwise the next kill would
    // continue that chain at 4 instead of starting a new one.
    Frames(6 * 60);
    gui->Deactivate(false);
    // A minute's cooldown keeps the new chain from lapsing during the checks below.
    counter->chainCooldownSeconds(60);
    // Had the earlier kills counted, the row of headshots would reach three during these two and a
    // badge would be up.
    for (int i = 0; i < 2; ++i) Kill(true);
    EXPECT_FALSE(gui->activeBadge()) << "the three kills while disabled did not count";
    Kill(true);
    ASSERT_TRUE(gui->activeBadge()) << "three headshots in a row, and a chain of three";
    EXPECT_EQ(gui->activeBadge()->displayTextLoc(), "ID_BadgeBullseye");
    // The third kill earns two badges at once. The queue counts the waiting one, not the one on
    // show.
    EXPECT_EQ(gui->queuedBadges(), 1u);
    // Frames of 1/30 s: the first badge goes after 1.85 s, the second as long after.
    Frames(54);
    EXPECT_EQ(gui->activeBadge()->displayTextLoc(), "ID_BadgeBullseye");
    Frames(4);
    ASSERT_TRUE(gui->activeBadge());
    EXPECT_EQ(gui->activeBadge()->displayTextLoc(), "ID_BadgeChainKill3");
    Frames(60);
    EXPECT_FALSE(gui->activeBadge());
}

TEST_F(KillPanelsTest, TheBulletCameraHidesAndFreezesTheBadgeUntilItStops) {
    auto gui = Section<BadgesGui>("prefabs/hud/badges");
    gui->FirstInitialize();
    auto started = New<MissionStartedEvent>();
    started->zombieSpawner = spawner;
    events->Publish(started);
    counter->chainCooldownSeconds(60);
    for (int i = 0; i < 3; ++i) Kill(true);
    ASSERT_TRUE(gui->activeBadge());
    camera->EffectStarted.Raise();
    // 6 s, over three times a badge's normal stay, so a timer that kept running would have cleared
    // it.
    Frames(3 * 60);
    EXPECT_TRUE(gui->activeBadge()) << "frozen while the camera follows the bullet";
    EXPECT_FLOAT_EQ(gui->GetComponent<Engine::CanvasGroup>()->alpha(), 0);
    camera->EffectStopped.Raise();
    // 8 s cover what is left of the first badge and the whole of the queued one.
    Frames(4 * 60);
    EXPECT_FALSE(gui->activeBadge());
    EXPECT_FLOAT_EQ(gui->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
}

/// A challenge whose outcome a test sets.
class SetChallenge : public Challenge {
public:
    // The stars depend on the outcome alone, so the base gets nulls and zero for the rest.
    SetChallenge() : Challenge(nullptr, nullptr, 0, false) {}
    void Succeed() { m_Success = true; }
};

TEST_F(KillPanelsTest, AMissionWithFewerThanThreeChallengesHidesTheStarsItHasNoChallengeFor) {
    auto gui = Make("Challenges")->AddComponent<ChallengesHudGui>();
    std::vector<Ref<Engine::Image>> stars;
    for (const char* name : {"Star 1", "Star 2", "Star 3"}) {
        auto slot = Make(name);
        // The image is a child of its slot: hiding the slot removes the whole star, while the
        // image's alpha tells an empty star from a full one.
        stars.push_back(Engine::GameObject::Create("Full", &slot->transform())->AddComponent<Engine::Image>());
    }
    Set(*gui, "m_FullStars", stars);
    auto met = New<SetChallenge>(), open = New<SetChallenge>();
    met->Succeed();
    // Stars follow the order of the list: the open challenge takes the first, the met one the
    // second, and the third slot has none.
    gui->ShowChallenges({open, met});
    EXPECT_TRUE(stars[0]->transform().parent()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(stars[0]->alpha(), 0);
    EXPECT_FLOAT_EQ(stars[1]->alpha(), 1) << "a met challenge's star is full";
    EXPECT_FALSE(stars[2]->transform().parent()->gameObject().activeSelf()) << "no third challenge";
    // A slot hidden by an earlier call must come back when a later list is long enough.
    gui->ShowChallenges({open, met, open});
    EXPECT_TRUE(stars[2]->transform().parent()->gameObject().activeSelf());
}

}  // namespace
}  // namespace HudTests
