/*
 * Checks how enemy kinds the player has not met are replaced before they are sent. The fixture
 * fills a catalogue of kinds and a substitution table, and the tests pass the manager a NotMetYet
 * that answers from a list of names. The manager follows the table from kind to kind, multiplying
 * amounts on the way, and falls back on ZombieRunner_r where the table leads nowhere usable.
 * Groups and versus pools are swapped in copies, so the tests also look at the shared originals
 * afterwards.
 */
#include "../../../model/tables/TablesFixture.h"
#include "SpawningFixture.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/spawning/SpawnPointVersusMinigame.h"
#include "game/mission/enemies/spawning/ZombiesSubstitutionManager.h"
#include "game/model/tables/arena/ArenaSubstitutes.h"

namespace MissionTests {
namespace {

/// Kinds the player has not met, by name.
class NotMetYet : public EnemyInGameIntroductionManager {
public:
    explicit NotMetYet(std::vector<std::string> kinds) : m_Kinds(std::move(kinds)) {}
    bool RequiresIntroduction(const std::string& typeName) const override {
        return std::find(m_Kinds.begin(), m_Kinds.end(), typeName) != m_Kinds.end();
    }

private:
    std::vector<std::string> m_Kinds;
};

class SubstitutionTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        auto catalogue = New<ZombieTypesConfiguration>();
        // GasBag, NoSuchKind and Shadow are left out on purpose: the tests use them as kinds the
        // catalogue cannot find.
        for (const char* name : {"ZombieRunner_r", "Walker", "Brute", "Spitter", "Bloater", "Kamikaze"})
            catalogue->AddZombieType(Kind(name));
        manager = Make("Substitutions")->AddComponent<ZombiesSubstitutionManager>();
        manager->Construct(nullptr, catalogue);
        // The first row holds the column names. Bloater and Kamikaze name each other, which makes
        // a loop, and GasBag leads to a kind that is not in the catalogue. Walker has no row, so a
        // chain that reaches it unmet has to end in the fallback.
        manager->SetTable(TablesTests::Filled<ArenaSubstitutes>({{"zombieId", "substituteId", "substituteCount"},
                                                                 {"Brute", "Walker", "2"},
                                                                 {"Spitter", "Brute", "3"},
                                                                 {"Bloater", "Kamikaze", "1"},
                                                                 {"Kamikaze", "Bloater", "1"},
                                                                 {"GasBag", "NoSuchKind", "2"}}));
        this->catalogue = catalogue;
    }

    GroupStats Row(const char* name, int32_t amount) {
        // A name missing from the catalogue gets a new kind of that name, so that a row can still
        // be built for GasBag or Shadow.
        auto found = catalogue->GetZombieType(name);
        return {found ? found : Kind(name), amount};
    }

    Ref<ZombiesSubstitutionManager> manager;
    Ref<ZombieTypesConfiguration> catalogue;
};

TEST_F(SubstitutionTest, KindsNotMetYetBecomeTheirSubstitutesAlongTheChain) {
    struct Case {
        const char* kind;
        std::vector<std::string> notMet;
        const char* becomes;
        int32_t amount;
    };
    // Three Spitters become 3 x 3 = 9 Brutes and, as Brute is not met either, 9 x 2 = 18 Walkers.
    // GasBag's count of 2 still applies when its substitute is unknown, giving 6 runners. The
    // Bloater loop ends in the fallback with the amount still 3, and a runner that is itself not
    // met stays a runner.
    for (const Case& c :
         {Case{"Brute", {"Brute"}, "Walker", 6}, Case{"Walker", {"Walker"}, "ZombieRunner_r", 3},
          Case{"Spitter", {"Spitter", "Brute"}, "Walker", 18}, Case{"GasBag", {"GasBag"}, "ZombieRunner_r", 6},
          Case{"Bloater", {"Bloater", "Kamikaze"}, "ZombieRunner_r", 3},
          Case{"Walker", {"Walker", "ZombieRunner_r"}, "ZombieRunner_r", 3}}) {
        const NotMetYet introductions(c.notMet);
        const GroupStats swapped = manager->GetIntroducedReplacement(introductions, Row(c.kind, 3));
        ASSERT_TRUE(swapped.zombieType) << c.kind;
        EXPECT_EQ(swapped.zombieType->name(), c.becomes) << c.kind;
        EXPECT_EQ(swapped.spawnAmount, c.amount) << c.kind;
    }
}

TEST_F(SubstitutionTest, APointSwapsACopyOfItsGroupAndTheMissionLoadsEverySubstitute) {
    const NotMetYet introductions({"Brute"});
    auto shared = Group({Row("Brute", 1), Row("Walker", 2)});
    auto swapped = manager->GetIntroducedGroup(introductions, *shared);
    ASSERT_EQ(swapped->groups.size(), 2u);
    EXPECT_EQ(swapped->groups[0].zombieType->name(), "Walker");
    EXPECT_EQ(swapped->groups[0].spawnAmount, 2);
    EXPECT_EQ(shared->groups[0].zombieType->name(), "Brute") << "the shared asset is left alone";

    std::vector<std::string> names;
    // The result names each substitute once, in the order found. The second Brute brings nothing
    // new, and Shadow, which has no row, adds no further name.
    for (const auto& substitute : manager->GetPossibleSubstitutions(
             {Row("Brute", 1).zombieType, Row("Walker", 1).zombieType, Row("Spitter", 1).zombieType,
              Row("Brute", 1).zombieType, Row("Shadow", 1).zombieType}))
        names.push_back(substitute->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Walker", "ZombieRunner_r", "Brute"}));
}

// A versus point sends from its own copy of the pool: the asset is shared by every point and every match.
TEST_F(SubstitutionTest, AVersusPointSwapsKindsNotMetInItsOwnCopyOfThePool) {
    auto shared = New<VersusSpawnPool>();
    shared->zombiePool = {Row("Brute", 1).zombieType, Row("Walker", 1).zombieType};
    auto point = Make("Versus")->AddComponent<SpawnPointVersusMinigame>();
    point->config.versusZombiePool = shared;
    point->Construct({Engine::Ref<EnemyInGameIntroductionManager>(New<NotMetYet>(std::vector<std::string>{"Brute"}))},
                     {manager});
    // The swap comes after Construct, which supplies the introductions and the manager, and before
    // a kind is picked.
    point->SwapNonIntroducedEnemies();
    ASSERT_EQ(point->poolSize(), 2u);
    // Both pool entries are Walker after the swap, so the random pick has a single possible name
    // and the test does not depend on chance.
    point->AssignRandomZombieType(0);
    ASSERT_TRUE(point->selectedZombie());
    EXPECT_EQ(point->selectedZombie()->name(), "Walker");
    EXPECT_EQ(point->GetUsedAlienTypes()[0]->name(), "Walker") << "the mission loads what the point sends";
    EXPECT_EQ(shared->zombiePool[0]->name(), "Brute") << "the shared asset is left alone";
}

}  // namespace
}  // namespace MissionTests
