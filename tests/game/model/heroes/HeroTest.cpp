/*
 * Checks what a hero reports when a stored record, its table rows and its definition are combined.
 * A test sets the cards or player values it needs, builds the roster with LoadRoster, then reads
 * heroes back through HeroOf. Expected numbers come from the small tables in the fixture, so a
 * changed row there changes results here. The last test passes the same heroes to HeroGui to see
 * which evolve state they get.
 */
#include "game/model/heroes/HeroesFixture.h"

namespace HeroesTests {

TEST_F(HeroesTest, TierAndCardsAreClampedToTheRowAndReadMinusOneAtTheMaxTier) {
    cards = {{"Vex", 15}, {"Nolan", 15}};
    LoadRoster(R"({"Vex":{"tier":0},"Nolan":{"tier":9},"Kara":{"tier":2,"unlck":1}})");
    auto vex = HeroOf("Vex");
    EXPECT_EQ(vex->tier(), 1) << "a new record reads as the start tier";
    EXPECT_EQ(vex->cardsForUnlock(), 10);
    EXPECT_TRUE(vex->canBeUnlocked());
    // 15 cards against the 10 needed would be 1.5, so this also checks that progress stops at 1.
    EXPECT_FLOAT_EQ(vex->cardsProgress(), 1.0f);

    auto nolan = HeroOf("Nolan");
    EXPECT_EQ(nolan->tier(), 3);
    EXPECT_TRUE(nolan->isMaxTier());
    EXPECT_EQ(nolan->cardsForNextTier(), -1);
    EXPECT_EQ(nolan->nextTierSoftCost(), -1);
    EXPECT_FLOAT_EQ(nolan->cardsProgress(), 0.0f);
    EXPECT_FALSE(nolan->isLockedHero()) << "its row unlocks it without a record";

    auto kara = HeroOf("Kara");
    // The price of a step stands in the row of the tier being reached: Kara is at tier 2 and reads
    // row 3, with 40 cards and 9000 soft.
    EXPECT_EQ(kara->cardsForNextTier(), 40);
    EXPECT_EQ(kara->nextTierSoftCost(), 9000);
}

TEST_F(HeroesTest, ExperienceProgressIsFullAtTheMaxLevelAndClampedBelow) {
    player->maxLevel = 3;
    // The stored level counts from zero: Nolan's 0 is level 1, Vex's 1 is level 2, and Kara's 2 is
    // level 3, the maximum set above.
    LoadRoster(R"({"Nolan":{"level":0,"xp":50},"Kara":{"level":2,"xp":5000},"Vex":{"level":1,"xp":9999}})");
    EXPECT_FLOAT_EQ(HeroOf("Nolan")->currentXPProgress(), 0.125f) << "50 of level 1's 400";
    EXPECT_EQ(HeroOf("Nolan")->nextLevelMaxXp(), 900);
    EXPECT_FLOAT_EQ(HeroOf("Kara")->currentXPProgress(), 1.0f);
    EXPECT_EQ(HeroOf("Kara")->currentLevelMaxXP(), -1);
    EXPECT_FLOAT_EQ(HeroOf("Vex")->currentXPProgress(), 1.0f);
    EXPECT_EQ(HeroOf("Vex")->maxLevelPossible(), 3);
}

TEST_F(HeroesTest, StaminaAndUnlockTimeReadLiveFromTheReloadedRecord) {
    LoadRoster(R"({"Vex":{"usSt":7,"unlocked":true},"Kara":{"unlck":0}})");
    auto vex = HeroOf("Vex");
    // The DarkZoneConstants sheet grants 5 and the record has used 7, which gives -2.
    EXPECT_EQ(vex->darkZoneStamina(), -2) << "no lower bound";
    EXPECT_EQ(vex->unlockedTimeStamp(), 1000) << "unlocked under the older rules: the install time";
    EXPECT_FALSE(vex->isPortraitLocked());
    EXPECT_TRUE(HeroOf("Kara")->isPortraitLocked());

    // Replaces the records without rebuilding the roster, so the pointer taken above is still in
    // use; 5 less 1 used gives 4.
    LoadHeroes(R"({"Vex":{"usSt":1}})");
    EXPECT_EQ(vex->darkZoneStamina(), 4) << "an old hero object reads the new record";
}

TEST_F(HeroesTest, TextsComeFromTheDefinitionsKeys) {
    LoadRoster();
    auto kara = HeroOf("Kara");
    EXPECT_EQ(kara->name(), "ID_Kara");
    EXPECT_EQ(kara->description(), "ID_Kara-description");
    EXPECT_EQ(kara->quote(), "<color=#3FFFFC>\"ID_Kara-quote\"</color>\n- ID_Kara");
    EXPECT_EQ(kara->faction(), Faction::Mercs);
    EXPECT_EQ(kara->classType(), WeaponType::Shotgun);
    EXPECT_EQ(kara->damageType(), ElementType::Nuclear);
    // FakeItems hands back an empty HeroItems, so there is no weapon behind the accessor.
    EXPECT_THROW(kara->weaponItem(), Engine::NullReferenceError) << "a hero without items throws, never crashes";
}

}  // namespace HeroesTests

#include "game/model/data/core/WalletData.h"
#include "game/model/presets/HeroGui.h"

namespace HeroesTests {

TEST_F(HeroesTest, TheEvolveStateWeighsTierLockCardsAndSoftCurrency) {
    using State = HeroGui::HeroState;
    // Nolan owns exactly the 20 cards that tier 2 costs, which puts him on the boundary. Kara owns
    // none of the 40 she needs.
    cards = {{"Nolan", 20}, {"Vex", 40}};
    LoadRoster(R"({"Vex":{"tier":3},"Kara":{"unlck":2}})");
    auto wallet = New<WalletData>();
    auto rich = Engine::JsonSerializer::FromText<Ref<WalletDataRaw>>(R"({"soft":4000})");
    wallet->Load(rich);
    EXPECT_EQ(HeroGui::GetHeroState(*HeroOf("Vex"), wallet.get()), State::Max) << "locked, but at its max tier";
    EXPECT_EQ(HeroGui::GetHeroState(*HeroOf("Gray"), wallet.get()), State::Max);
    EXPECT_EQ(HeroGui::GetHeroState(*HeroOf("Kara"), wallet.get()), State::NotEnoughCards);
    EXPECT_EQ(HeroGui::GetHeroState(*HeroOf("Nolan"), wallet.get()), State::Evolve) << "20 cards and 4000 soft";
    // Without a wallet the soft price is not held against the hero.
    EXPECT_EQ(HeroGui::GetHeroState(*HeroOf("Nolan"), nullptr), State::Evolve);
    // One below the 4000 in row 2, with the cards unchanged, so the soft currency alone turns the
    // state.
    wallet->Load(Engine::JsonSerializer::FromText<Ref<WalletDataRaw>>(R"({"soft":3999})"));
    EXPECT_EQ(HeroGui::GetHeroState(*HeroOf("Nolan"), wallet.get()), State::NotEnoughSoft);

    std::vector<Ref<Hero>> heroes{HeroOf("Kara"), HeroOf("Nolan")};
    HeroGui::SortListByCardNeed(heroes, nullptr);
    EXPECT_EQ(Ids(heroes), (std::vector<std::string>{"Kara", "Nolan"})) << "no item keeps the order";
}

}  // namespace HeroesTests
