/*
 * Unlocks, evolves and trains heroes by command against small tables written for the purpose, so
 * each price and limit can be worked out by hand. Cards and nanobots are put in the player's store
 * first, then commands spend them, and the player data read back shows the result. The costs a
 * request posts may be false, since the tables decide what is paid.
 */
#include "local/server/control/ControlRequests.h"
#include "local/server/items/ItemCommandsFixture.h"

namespace Kelvo::Local {
namespace {

/// The items fixture's first hero beside a locked one, with tiers, levels and nanobots of the test's own.
class HeroCommandsTest : public ItemCommandsTest {
protected:
    void SetUp() override {
        // The inherited set-up comes first, so the sheets edited below stand over what it
        // prepared.
        ItemCommandsTest::SetUp();
        GameDatabase database(file);
        SheetStore sheets(database);
        // Each hero row below gives its 14 cells in this order, so a column added here needs a
        // cell in both rows. The rows differ in maxTier: 5 for the first hero, 2 for Kara.
        const std::vector<Tarnwick::Core::ConfigurationCell> columns{
            "heroId",    "heroType", "damageType",        "factionType",    "weaponId",
            "abilityId", "armorId",  "passiveSkillId",    "unlocked",       "unlockedInEvent",
            "startTier", "maxTier",  "abilityUnlockTier", "armorUnlockTier"};
        sheets.Edit("base", "HeroesConfig",
                    Sheet(columns, {{kFirstHero, "AssaultRifle", "Toxic", "Vanguard", "TestRifle", "TestBlast-1",
                                     "TestVest", "TestSkill", "false", "false", "1", "5", "2", "3"},
                                    {"Kara", "Shotgun", "Toxic", "Vanguard", "TestRifle", "TestBlast-1", "TestVest",
                                     "TestSkill", "false", "false", "1", "2", "2", "3"}}));
        // Unlocking at tier 1 takes 10 cards; evolving to tier 2 takes 20 cards and 500 soft
        // currency.
        sheets.Edit("base", "HeroTierConfig",
                    Sheet({"tier", "tierCards", "unlockTierCards", "softCurrencyCost", "tierPowerCoef"},
                          {{"1", "0", "10", "0", "1"}, {"2", "20", "30", "500", "1.2"}}));
        sheets.Edit("base", "HeroLevelConfig",
                    Sheet({"heroLevel", "levelXP", "power", "health"},
                          {{"1", "100", "10", "100"}, {"2", "200", "20", "200"}, {"3", "300", "30", "300"}}));
        sheets.Edit("base", "Nanobots", Sheet({"id", "amount"}, {{"nanobot1", "50"}, {"nanobot2", "250"}}));
    }
    // The result points into the given data, which must outlive it; it is null for a hero the data
    // does not list.
    const Json* Hero(const Json& data, const std::string& id) {
        return data.Find("playerData")->Find("heroes")->Find("heroes")->Find(id);
    }
    int64_t Nanobots(const Json& data, const std::string& id) {
        const Json* count = data.Find("playerData")->Find("nanoBots")->Find("nanoBots")->Find(id);
        return count ? count->AsInt() : 0;
    }
};

TEST_F(HeroCommandsTest, UnlockingAndEvolvingArePaidFromTheTablesOnce) {
    // Unlocking takes 10 of these 15, which leaves 5 and makes the evolution further down too
    // dear.
    Store("cards", "cards", "Kara", 15);
    // The posted costs are false on purpose: one card and no currency, where the tables ask for 10
    // cards, or for 20 cards and 500 soft.
    const std::vector<std::pair<std::string, std::string>> kara{
        {"heroId", "Kara"}, {"cardsUsed", "1"}, {"currencySpent", "0"}};
    EXPECT_EQ(Send("evolvehero", kara), ResultCode::BadRequest) << "a locked hero does not evolve";
    EXPECT_EQ(Send("unlockhero", kara), ResultCode::Success);
    EXPECT_EQ(Send("unlockhero", kara), ResultCode::BadRequest) << "unlocked once";
    EXPECT_EQ(Send("evolvehero", kara), ResultCode::BadRequest) << "5 cards are left of the 20";
    // Sets the count to 25 rather than adding to the 5 left, which is why 5 remain after the
    // evolution takes 20.
    Store("cards", "cards", "Kara", 25);
    // Cards and currency match the table here, so the sale id alone causes the refusal; the same
    // evolution passes next without one.
    EXPECT_EQ(Send("evolvehero", {{"heroId", "Kara"}, {"cardsUsed", "20"}, {"currencySpent", "500"}, {"saleId", "x"}}),
              ResultCode::BadRequest)
        << "no sale runs";
    EXPECT_EQ(Send("evolvehero", kara), ResultCode::Success);
    EXPECT_EQ(Send("evolvehero", kara), ResultCode::BadRequest) << "tier 2 is the top";
    // Reading after a restart shows that the hero, the cards and the currency were saved and not
    // just held in memory.
    Restart();
    const Json data = Data();
    EXPECT_GT(Hero(data, "Kara")->Find("unlck")->AsInt(), 0);
    EXPECT_EQ(Hero(data, "Kara")->Find("tier")->AsInt(), 2);
    EXPECT_EQ(Cards(data, "Kara"), 5);
    EXPECT_EQ(Soft(data), 500);
}

TEST_F(HeroCommandsTest, APowerUpSaleLowersTheEvolvePriceForTheGameThatNamesIt) {
    // Covers 10 cards for unlocking and 20 for evolving with 5 to spare, so the refusal below is
    // due to the sale's name and not to missing cards.
    Store("cards", "cards", "Kara", 35);
    ASSERT_EQ(Send("unlockhero", {{"heroId", "Kara"}, {"cardsUsed", "1"}, {"currencySpent", "0"}}),
              ResultCode::Success);
    ASSERT_EQ(
        ControlRequest(*server, "sale", {{"id", "power"}, {"bonus", "HeroPowerUpDiscount"}, {"value", "0.7"}}).status,
        200);
    const int64_t soft = Soft(Data());
    EXPECT_EQ(Send("evolvehero", {{"heroId", "Kara"}, {"saleId", "other"}}), ResultCode::BadRequest) << "no such sale";
    EXPECT_EQ(Send("evolvehero", {{"heroId", "Kara"}, {"saleId", "power"}}), ResultCode::Success);
    // 500 * 0.7 is 350, so the sale's value is the share that is still paid, not the share taken
    // off.
    EXPECT_EQ(Soft(Data()), soft - 350) << "0.7 of 500";
}

TEST_F(HeroCommandsTest, ANanobotGivesTheTablesExperienceHeldBackByThePlayersLevel) {
    Store("nanoBots", "nanoBots", "nanobot1", 1);
    Store("nanoBots", "nanoBots", "nanobot2", 1);
    const auto use = [&](const std::string& id) {
        return Send("usenanobot", {{"nanoBotId", id}, {"heroId", kFirstHero}, {"clientLeveledUp", "False"}});
    };
    EXPECT_EQ(use("nanobot1"), ResultCode::Success);
    EXPECT_EQ(Hero(Data(), kFirstHero)->Find("xp")->AsInt(), 50);
    EXPECT_EQ(use("nanobot1"), ResultCode::BadRequest) << "the only one is used";
    EXPECT_EQ(use("nanobot3"), ResultCode::BadRequest) << "none held";
    EXPECT_EQ(use("nanobot9"), ResultCode::BadRequest) << "no such kind";
    // 50 held and 250 more would make 300, past the 200 at which the hero leaves its level. The
    // player's level forbids that, so the experience stops at 199 and the rest is lost, though the
    // nanobot is used up.
    EXPECT_EQ(use("nanobot2"), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Hero(data, kFirstHero)->Find("level")->AsInt(), 0) << "a level-1 player holds the hero at level 1";
    EXPECT_EQ(Hero(data, kFirstHero)->Find("xp")->AsInt(), 199) << "one point below leaving it";
    EXPECT_EQ(Nanobots(data, "nanobot1"), 0);
    EXPECT_EQ(Nanobots(data, "nanobot2"), 0);

    EXPECT_EQ(Send("passiveskillshown", {{"heroId", kFirstHero}}), ResultCode::Success);
    EXPECT_EQ(Hero(Data(), kFirstHero)->Find("ntf")->AsInt(), 1);
}

}  // namespace
}  // namespace Kelvo::Local
