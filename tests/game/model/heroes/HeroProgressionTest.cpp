/*
 * Checks what raises a hero, namely experience, evolving, rewards and nanobots, and what that
 * costs and announces. The fixture adds a wallet to the heroes scene and writes the hero events it
 * hears into events as text, an upgrade as its type name, a colon and the power before the change.
 * Tests load a roster, fetch the hero from it, act on it and compare its getters. Levels in the
 * records count from 0, while level() counts from 1.
 */
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace HeroesTests {

/// The roster of the heroes fixture with a wallet, and the hero events it publishes.
class HeroProgressionTest : public HeroesTest {
protected:
    void SetUp() override {
        // The base goes first because the scene object, container and aggregator used below come
        // from it.
        HeroesTest::SetUp();
        wallet = sceneObject->AddComponent<Wallet>();
        container->Bind(wallet);
        // Subscribing to the base type also brings in the derived events, which is why the type
        // name is recorded. HeroUnlockedEvent does not come this way and needs its own
        // subscription.
        subscriptions.push_back(
            aggregator->Subscribe<HeroUpgradeEvent>(this, [this](const Ref<HeroUpgradeEvent>& event) {
                events.push_back(event->GetType().name + ":" + std::to_string(event->previousHeroPower()));
            }));
        subscriptions.push_back(aggregator->Subscribe<HeroUnlockedEvent>(
            this, [this](const Ref<HeroUnlockedEvent>&) { events.push_back("HeroUnlockedEvent"); }));
    }
    void TearDown() override {
        // The callbacks hold this, so they are removed before the base takes its parts down.
        for (auto& subscription : subscriptions) subscription.Dispose();
        HeroesTest::TearDown();
    }

    Ref<Wallet> wallet;
    std::vector<Engine::Disposable> subscriptions;
    std::vector<std::string> events;
};

TEST_F(HeroProgressionTest, ExperienceStopsAtThePlayersLevelAndTheMaximumLevel) {
    // Leaving level 1 takes 400, level 2 900; the player is level 2 of 3.
    player->maxLevel = 3;
    player->level = 2;
    struct Case {
        const char* record;
        int32_t amount;
        bool levelledUp;
        int32_t level;
        int32_t experience;
    };
    // In the first row 500 - 400 leaves 100 at level 2. There the player's own level blocks the
    // next step, so gains of 2000 and 900 both stop at 900 - 1 = 899. In the last row the floor is
    // applied after the gain: -30 + 10 = -20 becomes 0, where raising -30 to 0 first would give
    // 10.
    const Case cases[] = {
        {R"({"level":0,"xp":0})", 500, true, 2, 100},    // one level up, the rest carried
        {R"({"level":1,"xp":0})", 2000, false, 2, 899},  // held back one point below the next level
        {R"({"level":1,"xp":0})", 900, false, 2, 899},   // ending exactly on the need still stores one less
        {R"({"level":2,"xp":0})", 50, false, 3, -2},     // at the maximum level the progress reads full
        {R"({"level":0,"xp":-30})", 10, false, 1, 0},    // a negative store is raised to 0
    };
    for (const Case& c : cases) {
        LoadRoster(std::string(R"({"Nolan":)") + c.record + "}");
        // Cleared after the load, so events holds just what AddXp publishes.
        events.clear();
        auto nolan = HeroOf("Nolan");
        EXPECT_EQ(nolan->AddXp(c.amount), c.levelledUp) << c.record << " + " << c.amount;
        EXPECT_EQ(nolan->level(), c.level) << c.record << " + " << c.amount;
        EXPECT_EQ(nolan->experience(), c.experience) << c.record << " + " << c.amount;
        EXPECT_EQ(events.size(), c.levelledUp ? 1u : 0u) << "a level-up, and only a level-up, is published";
    }

    LoadRoster(R"({"Nolan":{"level":1,"xp":0}})");
    EXPECT_TRUE(HeroOf("Nolan")->CanAddXp(900)) << "ending on the need is allowed";
    EXPECT_FALSE(HeroOf("Nolan")->CanAddXp(901));
    EXPECT_EQ(HeroOf("Nolan")->GetMaxXpHeroCanUse(), 899);
}

TEST_F(HeroProgressionTest, EvolvingPaysTheTierAndPublishesTheTierLeft) {
    cards = {{"Kara", 45}};
    LoadRoster(R"({"Kara":{"tier":2,"unlck":1}})");
    wallet->data()->AddCurrency(CurrencyType::Soft, 10000);
    auto kara = HeroOf("Kara");
    // The caller passes in the price, here 9000, which leaves 1000 of the 10000. The cards are
    // taken as well: 45 - 40 = 5.
    kara->Evolve(kara->nextTierSoftCost(), std::nullopt);
    EXPECT_EQ(kara->tier(), 3);
    EXPECT_EQ(kara->currentCards(), 5) << "40 cards for tier 3";
    EXPECT_EQ(wallet->data()->softCurrency(), 1000);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].starts_with("HeroEvolvedEvent")) << events[0];
}

TEST_F(HeroProgressionTest, ARewardedHeroKeepsWhatItHeldAndReportsNoGain) {
    // Vex already bought four weapon levels and reached level 3; the reward brings everything to level 2.
    LoadRoster(R"({"Vex":{"level":2,"slots":{"0":4}}})");
    auto vex = HeroOf("Vex");
    ASSERT_TRUE(vex->isLockedHero());
    // Granted levels count from 1 and bought indices from 0, so a grant of 2 means index 1. A
    // lower value is raised to the grant and a higher one is kept.
    vex->UnlockAndUpgradeHeroFromReward(2, 2, 2, 2, 2);
    EXPECT_EQ(vex->level(), 3) << "a reward never lowers the level";
    EXPECT_EQ(vex->weaponBoughtIndex(), 4) << "nor a slot";
    EXPECT_EQ(vex->armorBoughtIndex(), 1);
    EXPECT_EQ(vex->abilityBoughtIndex(), 1);
    EXPECT_EQ(vex->passiveSkillBoughtIndex(), 1);
    // The power is read after the grant and still equals the previous power in the events, so they
    // show no gain. The level-up is published even though the level stayed at 3.
    const std::string power = ":" + std::to_string(vex->serverHeroPower());
    EXPECT_EQ(events, (std::vector<std::string>{"HeroUnlockedEvent", "HeroLeveledUpEvent" + power,
                                                "HeroUpgradeItemEvent" + power, "HeroUpgradeSkillEvent" + power}));

    vex->UnlockAndUpgradeHeroFromReward(4, 4, 4, 4, 4);
    EXPECT_EQ(vex->level(), 4) << "a second grant raises what is below it";
    // A grant of 4 means index 3, below the 4 already bought.
    EXPECT_EQ(vex->weaponBoughtIndex(), 4);
    EXPECT_EQ(vex->armorBoughtIndex(), 3);
}

TEST_F(HeroProgressionTest, StaminaAndTheSkillBadgeChangeOnlyTheRecord) {
    LoadRoster(R"({"Nolan":{"usSt":1,"usDt":1,"usTs":1}})");
    auto nolan = HeroOf("Nolan");
    // The record counts uses, and what is left is the maximum minus that. With one used before and
    // one spent here: 5 - 2 = 3, 2 - 2 = 0 and 4 - 2 = 2.
    nolan->SpendDarkZoneStamina();
    nolan->SpendDogTag();
    nolan->SpendTitanStamina();
    EXPECT_EQ(nolan->darkZoneStamina(), 3);
    EXPECT_EQ(nolan->dogTags(), 0);
    EXPECT_EQ(nolan->titanStamina(), 2) << "3.5 rounds to 4";
    nolan->ResetDarkZoneStamina();
    nolan->ResetDogTags();
    nolan->ResetTitanStamina();
    EXPECT_EQ(nolan->darkZoneStamina(), 5);
    EXPECT_EQ(nolan->dogTags(), 2);
    EXPECT_EQ(nolan->titanStamina(), 4);

    EXPECT_FALSE(nolan->passiveSkillNotificationShown());
    nolan->SetPassiveSkillNotificationShowed();
    // The second call must change nothing.
    nolan->SetPassiveSkillNotificationShowed();
    EXPECT_TRUE(nolan->passiveSkillNotificationShown());
}

TEST_F(HeroProgressionTest, NanobotsAreUsedOneAtATimeAndAPlanOfSeveralKindsIsAnnouncedOnce) {
    WriteSheet("Nanobots", "id,amount\nnanobot1,30\nnanobot2,150\n");
    player->maxLevel = 3;
    player->level = 3;
    LoadRoster(R"({"Nolan":{"level":0,"xp":0}})");
    auto nanobots = New<NanobotsData>();
    nanobots->Construct(configurations);
    nanobots->Load(
        Engine::JsonSerializer::FromText<Ref<NanoBotsDataRaw>>(R"({"nanoBots":{"nanobot1":5,"nanobot2":1}})"));
    std::vector<int32_t> announced;
    nanobots->NanobotUsed.Add(this, [&](int32_t count) { announced.push_back(count); });

    // An entry gives the experience of one nanobot, the number held and the kind; used is set
    // separately. 2 * 30 + 150 = 210 stays below the 400 needed to leave level 1, so the sum can
    // be read back as it is.
    NanobotPlan::Plan plan{{30, 5, Nanobot::Id1}, {150, 1, Nanobot::Id2}};
    plan[0].used = 2;
    plan[1].used = 1;
    auto nolan = HeroOf("Nolan");
    // Three nanobots are used, but the plan announces 2, the number of its kinds.
    nanobots->UseNanobots(plan, *nolan);
    EXPECT_EQ(nolan->experience(), 210);
    EXPECT_EQ(nanobots->GetNanobotCount(Nanobot::Id1), 3);
    EXPECT_EQ(nanobots->GetNanobotCount(Nanobot::Id2), 0);
    nanobots->UseNanobot(Nanobot::Id2, *nolan, false);
    EXPECT_EQ(nolan->experience(), 210) << "none is left to use";
    EXPECT_EQ(announced, (std::vector<int32_t>{2, 1})) << "two kinds once, then the single use, held or not";
}

TEST_F(HeroProgressionTest, TheExperienceShownForAHeroIsItsFirstRewardUntilThatIsClaimed) {
    LoadRoster(R"({"Nolan":{"level":0,"xp":0},"Kara":{"level":0,"xp":0}})");
    auto reward = [&](const char* heroId, int32_t amount) {
        return New<GameRewardHeroXP>(manager, RewardSetRolls::Record(RewardType::HeroExperience, amount, heroId));
    };
    // Rewards for one hero are not summed: Nolan gets 40 and not 110. Claiming the 40 does not
    // pass the turn to the unclaimed 70 either, since the first match alone decides.
    const std::vector<Ref<GameRewardHeroXP>> rewards{reward("Kara", 5), reward("Nolan", 40), reward("Nolan", 70)};
    EXPECT_EQ(GameRewardParsing::GetHeroExperienceGained(rewards, *HeroOf("Nolan")), 40);
    EXPECT_EQ(GameRewardParsing::GetHeroExperienceGained(rewards, *HeroOf("Gray")), 0);
    rewards[1]->SetAsClaimed();
    EXPECT_EQ(GameRewardParsing::GetHeroExperienceGained(rewards, *HeroOf("Nolan")), 0) << "claimed means shown";
}

}  // namespace HeroesTests
