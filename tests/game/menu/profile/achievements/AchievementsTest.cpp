/*
 * Exercises achievement progress at three levels: the pure step arithmetic, single counters fed by
 * events, and the manager that creates the whole set. Counters come from the factory already
 * listening on an event bus, so a test makes them first, publishes game events and then reads
 * their percentage back as steps. The manager tests share that bus idea, but there the counters
 * appear only after consent to game services has been given and player data has arrived. Progress
 * is stored as a percentage, which is why the rounding back to whole steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/profile/achievements/Achievement.h"
#include "game/menu/profile/achievements/AchievementsFactory.h"
#include "game/menu/profile/achievements/AchievementsManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/tables/TablesFixture.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/GameController.h"

namespace AchievementsTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;
using Kelvo::Achievements::Achievement;
using Kelvo::Achievements::AchievementsFactory;

TEST(AchievementTest, AnIncrementCountsTheWholeStepsReachedHalvesToTheEvenOneAndIsNotCapped) {
    // The result is the rounded steps plus the score, as a percentage of all steps. At 25 percent
    // of 10 steps, 2.5 becomes 2, one more makes 3, and 30 is reported. From 100 percent of 3
    // steps, one more gives 4 of 3, or 133.3.
    const struct {
        int32_t steps;
        double percent;
        int32_t score;
        double reported;
    } cases[] = {
        {10, 25, 1, 30},                                                       // 2.5 steps reached count as 2
        {10, 35, 1, 50},                                                       // 3.5 count as 4
        {3, 0, 1, 100.0 / 3}, {3, 200.0 / 3, 1, 100}, {3, 100, 1, 400.0 / 3},  // completed, and still counting
        {4, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Achievement::Advance(c.percent, c.steps, c.score), c.reported, 1e-9)
            << c.steps << " steps at " << c.percent;
}

/// Counters made by the factory on a bus of their own, with no manager to report to.
class AchievementKindsTest : public FrameworkTests::FrameworkTest {
protected:
    // With the default of 100 steps one step equals one percent. The counter listens on the
    // fixture's bus from the moment it is made, so events published earlier are lost to it.
    Ref<Achievement> Make(const std::string& kind, int32_t steps = 100) {
        return AchievementsFactory(New<Engine::Container>()).Create(kind, "id-" + kind, steps, bus, {});
    }
    // Turns the stored percentage back into steps: 30 percent of 10 steps is 3.
    static double Steps(const Ref<Achievement>& counter) { return counter->actualPercents * counter->steps() / 100; }
    void EndMission(bool won, int32_t kills = 0) {
        auto ended = New<MissionEndedEvent>();
        // The false makes this a normal mission, not a hard one, which the campaign test below
        // relies on.
        ended->mission = New<CampaignMission>(1, false);
        ended->playerWon = won;
        ended->kills = kills;
        bus->Publish(ended);
    }

    Ref<Tarnwick::Core::EventAggregator> bus = New<Tarnwick::Core::EventAggregator>();
};

TEST_F(AchievementKindsTest, TheFactoryKnowsTheFifteenKindsAndNoOther) {
    // The lists are compared as vectors, so the order of the kinds is checked along with their
    // names.
    EXPECT_EQ(
        AchievementsFactory::kinds(),
        (std::vector<std::string>{"win", "headshot", "unlockHeroes", "upgradeHeroes", "levelUpHeroes", "evolveHeroes",
                                  "campaignNormalMissions", "campaignHardMissions", "completeRaids", "completeDarkZone",
                                  "enterArena", "enterVersus", "dailyOps", "eliminateZombies", "useAbilities"}));
    for (const auto& kind : AchievementsFactory::kinds()) EXPECT_TRUE(Make(kind)) << kind;
    // An unknown kind yields an empty reference, not a counter that hears nothing.
    EXPECT_FALSE(Make("MissionsWon"));
}

TEST_F(AchievementKindsTest, HeroKindsCountOneStepPerEventAndUpgradesCountItemsAndSkills) {
    auto unlocks = Make("unlockHeroes");
    auto upgrades = Make("upgradeHeroes");
    auto evolutions = Make("evolveHeroes");
    const auto hero = New<Hero>();
    bus->Publish(New<HeroUnlockedEvent>(hero, false));
    // The item gains 3 levels and the skill 2, yet together they must add 2 steps, not 5.
    bus->Publish(New<HeroUpgradeItemEvent>(hero, 3, 0));
    bus->Publish(New<HeroUpgradeSkillEvent>(hero, 2, 0));
    bus->Publish(New<HeroEvolvedEvent>(hero, 1, 10, 100, 0));
    EXPECT_DOUBLE_EQ(Steps(unlocks), 1);
    EXPECT_DOUBLE_EQ(Steps(upgrades), 2) << "one step each, whatever the levels gained";
    EXPECT_DOUBLE_EQ(Steps(evolutions), 1);
    unlocks->Dispose();
    bus->Publish(New<HeroUnlockedEvent>(hero, false));
    EXPECT_DOUBLE_EQ(Steps(unlocks), 1) << "a disposed counter hears nothing";
}

TEST_F(AchievementKindsTest, OnlyAWonNormalCampaignMissionCountsForTheNormalCampaign) {
    auto normal = Make("campaignNormalMissions");
    auto hard = Make("campaignHardMissions");
    auto darkZone = Make("completeDarkZone");
    EndMission(false);
    EXPECT_DOUBLE_EQ(Steps(normal), 0) << "a lost mission counts for neither";
    EndMission(true);
    EXPECT_DOUBLE_EQ(Steps(normal), 1);
    EXPECT_DOUBLE_EQ(Steps(hard), 0);
    EXPECT_DOUBLE_EQ(Steps(darkZone), 0);
}

TEST_F(AchievementKindsTest, AMissionEndWithoutHeadshotsLeavesTheProgressAsItWas) {
    auto headshots = Make("headshot", 10);
    // Starts from 30 percent, since a counter at zero could not show that progress was wrongly
    // reset.
    headshots->actualPercents = 30;
    bus->Publish(New<GameController::MissionEndEventData>());
    EXPECT_DOUBLE_EQ(headshots->actualPercents, 30);
}

TEST_F(AchievementKindsTest, ACounterWithoutStepsReportsNothing) {
    // Zero steps would make the percentage a division by zero; the counter has to stay at exactly
    // 0 instead of turning into infinity or NaN.
    auto broken = Make("unlockHeroes", 0);
    bus->Publish(New<HeroUnlockedEvent>(New<Hero>(), false));
    EXPECT_DOUBLE_EQ(broken->actualPercents, 0);
}

/// A player-data reply, as far as those who watch for one can tell.
class DataLoaded : public Engine::Object, public Tarnwick::Core::IGetDataServerAction {
public:
    bool isLogin() const override { return false; }
};

/// The manager over the game's achievements table, on a platform without a games service.
class AchievementsManagerTest : public FrameworkTests::FrameworkTest {
protected:
    // Order matters here: the assets are reset and pointed at the project's content before the
    // manager exists, and both Construct calls come before InitAsync, which reads what they passed
    // in.
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{TablesTests::ProjectRoot() / "content"}, {}, {}});
        holder = Engine::GameObject::Create("Achievements");
        holder->SetActive(false);
        manager = holder->AddComponent<Kelvo::Achievements::AchievementsManager>();
        // The base class gets its scene and bus through its own Construct, called by its qualified
        // name; the next call hands over the manager's other dependencies.
        manager->GameManager::Construct(holder->AddComponent<Tarnwick::Core::Scene>(), bus);
        manager->Construct(New<Engine::Container>(), New<Tarnwick::Core::ConfigurationsModule>(), New<PlayerManager>(),
                           {});
        // No frames are run in this fixture, so the initialisation has to finish within the call
        // itself.
        ASSERT_TRUE(manager->InitAsync().IsDone());
    }
    void TearDown() override {
        manager->Dispose();
        FrameworkTest::TearDown();
    }
    void Consent(int32_t flags) { manager->AcceptConsent(New<Tarnwick::Core::GdprConsent>(flags)); }
    // The template argument publishes the reply as the interface, not as DataLoaded, the type
    // deduction would otherwise pick.
    void DataArrives() { bus->Publish<Tarnwick::Core::IGetDataServerAction>(New<DataLoaded>()); }

    Ref<Tarnwick::Core::EventAggregator> bus = New<Tarnwick::Core::EventAggregator>();
    Ref<Engine::GameObject> holder;
    Ref<Kelvo::Achievements::AchievementsManager> manager;
};

TEST_F(AchievementsManagerTest, WithoutGameServicesThereAreNoCounters) {
    // Analytics and ads are granted but game services are not, so even the arriving data creates
    // no counters.
    Consent(GDPRExtensions::kAnalytics | GDPRExtensions::kAds);
    DataArrives();
    EXPECT_EQ(manager->totalAchievements(), 0);
    EXPECT_EQ(manager->completedAchievements(), 0);
}

TEST_F(AchievementsManagerTest, TheFirstDataAfterConsentMakesOneCounterPerRowOnceAndTheyCountWithoutAService) {
    Consent(GDPRExtensions::kAll);
    EXPECT_EQ(manager->totalAchievements(), 0) << "the counters wait for the player data";
    DataArrives();
    // The second reply must not add another set: the total stays at 15, not 30.
    DataArrives();
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(manager->totalAchievements(), 15);
    EXPECT_EQ(manager->achievements().front()->id(), "CgkI_kelvo_win");
    EXPECT_FALSE(manager->isAuthenticated());
    EXPECT_EQ(manager->providerId(), "");

    bus->Publish(New<HeroUnlockedEvent>(New<Hero>(), false));
    // Counters stand in the order of the table rows, and the unlock counter is the third.
    const auto& unlocks = manager->achievements()[2];
    EXPECT_DOUBLE_EQ(unlocks->actualPercents * unlocks->steps() / 100, 1) << "one counter per kind hears the unlock";
    // The counter already holds one step, so a full set on top takes it beyond 100 percent. It
    // still counts as one completed achievement.
    manager->TestIncrement(2, unlocks->steps());
    EXPECT_EQ(manager->completedAchievements(), 1);
}

}  // namespace AchievementsTests
