/*
 * Sends item upgrades, ascension, skill upgrades and card exchanges to the server and checks that
 * it applies its own rules to them, whatever the client posts. Most tests send the same request
 * twice: it is refused, one stored condition is changed, and then it goes through. That pins the
 * refusal on that one condition. Balances are checked afterwards, so a refused request that still
 * took payment would show.
 */
#include "local/server/items/ItemCommandsFixture.h"

namespace Kelvo::Local {
namespace {

TEST_F(ItemCommandsTest, AnUpgradeThePlayerCannotAffordChangesNothing) {
    Store("cards", "cards", "IronPlate", 3);
    EXPECT_EQ(Send("upgradeslot",
                   {{"heroId", kFirstHero}, {"slotId", "weaponId"}, {"boughtIndex", "1"}, {"paidSoft", "600"}}),
              ResultCode::BadRequest);
    const Json data = Data();
    // A new player holds 1000 soft. The sums in the later tests start from it too: 1000 - 600 =
    // 400 after a weapon upgrade, 700 after an ascension and 900 after a skill upgrade.
    EXPECT_EQ(Soft(data), 1000);
    EXPECT_EQ(Cards(data, "IronPlate"), 3);
    EXPECT_EQ(Slot(data, "0"), 0);
}

TEST_F(ItemCommandsTest, AnAffordableUpgradeIsPaidFromTheTablesOnceAndKept) {
    Store("cards", "cards", "IronPlate", 5);
    // The stored level counts from 0, so 1 means hero level 2, which the weapon needs to reach its
    // own second level.
    StoreHero("level", 1);
    // The client posts no cards and may post any price: the table's are paid.
    const std::vector<std::pair<std::string, std::string>> upgrade{
        {"heroId", kFirstHero}, {"slotId", "weaponId"}, {"boughtIndex", "1"}, {"paidSoft", "1"}};
    EXPECT_EQ(Send("upgradeslot", upgrade), ResultCode::Success);
    EXPECT_EQ(Send("upgradeslot", upgrade), ResultCode::BadRequest) << "the same index twice pays once";
    EXPECT_EQ(Send("cacheheropower", {{"heroId", kFirstHero}, {"power", "321"}, {"oldPower", "-1"}}),
              ResultCode::Success);
    // After a restart the values below must come from the database file, which shows that the
    // upgrade was saved and not just held in memory.
    Restart();
    const Json data = Data();
    EXPECT_EQ(Soft(data), 400);
    // Of 5 plates the table takes 4, although the request names none.
    EXPECT_EQ(Cards(data, "IronPlate"), 1);
    EXPECT_EQ(Slot(data, "0"), 1);
    EXPECT_EQ(data.Find("playerData")->Find("heroes")->Find("heroes")->Find(kFirstHero)->Find("power")->AsInt(), 64)
        << "the power the server reckons from the upgraded record, never the posted one";
}

TEST_F(ItemCommandsTest, AnItemRisesNoHigherThanItsHerosLevel) {
    // Plates and soft both cover the price here, so the first refusal can only come from the
    // hero's level.
    Store("cards", "cards", "IronPlate", 5);
    const std::vector<std::pair<std::string, std::string>> upgrade{
        {"heroId", kFirstHero}, {"slotId", "weaponId"}, {"boughtIndex", "1"}, {"paidSoft", "600"}};
    EXPECT_EQ(Send("upgradeslot", upgrade), ResultCode::BadRequest) << "a level 1 item of a level 1 hero stays";
    EXPECT_EQ(Slot(Data(), "0"), 0);
    StoreHero("level", 1);
    EXPECT_EQ(Send("upgradeslot", upgrade), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Slot(data, "0"), 1);
    EXPECT_EQ(Cards(data, "IronPlate"), 1);
}

TEST_F(ItemCommandsTest, LockedSlotsAndAscensionPastTheTierAreRefused) {
    // Exactly the two catalysts that the first ascension costs, stored under the Toxic card and
    // not under the template named in the table.
    Store("cards", "cards", "CatalystTier1Toxic", 2);
    const std::vector<std::pair<std::string, std::string>> armor{
        {"heroId", kFirstHero}, {"slotId", "armorId"}, {"boughtIndex", "1"}, {"paidSoft", "0"}};
    EXPECT_EQ(Send("upgradeslot", armor), ResultCode::BadRequest) << "tier 1 is below the armor's tier 3";
    const std::vector<std::pair<std::string, std::string>> ascend{
        {"heroId", kFirstHero}, {"slotId", "ascensionId"}, {"boughtIndex", "1"}, {"paidSoft", "300"}};
    EXPECT_EQ(Send("upgradeslot", ascend), ResultCode::BadRequest) << "tier 1 is below the ascension's tier 2";
    {
        // The block closes this database before the next command is sent. Tier 2 just meets the
        // ascension's requirement.
        GameDatabase database(file);
        Json heroes = *PlayerSections::Read(database, playerId, "heroes");
        heroes["heroes"][kFirstHero]["tier"] = 2;
        PlayerSections::Write(database, playerId, "heroes", heroes);
    }
    EXPECT_EQ(Send("upgradeslot", ascend), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Soft(data), 700);
    EXPECT_EQ(Cards(data, "CatalystTier1Toxic"), 0) << "the template took the hero's element";
    EXPECT_EQ(Slot(data, "4"), 1);
}

TEST_F(ItemCommandsTest, APassiveSkillUpgradeCostsItsSkillPointsAndStaysBelowTheHerosLevel) {
    const std::vector<std::pair<std::string, std::string>> skill{
        {"heroId", kFirstHero}, {"slotId", "passiveSkillId"}, {"boughtIndex", "1"}, {"paidSoft", "100"}};
    // A point regenerates every 30 minutes; the next one is due in a quarter of an hour, so none has come yet.
    constexpr int64_t kPeriod = 30 * 60;
    const int64_t nextPoint = server->now() + kPeriod / 2;
    Store("skillPoints", "next", "", nextPoint);
    // With three points in store, the refusal that follows cannot be for want of points; the level
    // is then raised and the points are taken away to test the other condition alone.
    Store("skillPoints", "amount", "", 3);
    EXPECT_EQ(Send("upgradepassiveskillslot", skill), ResultCode::BadRequest) << "skill level 1 reached hero level 1";
    {
        GameDatabase database(file);
        Json heroes = *PlayerSections::Read(database, playerId, "heroes");
        heroes["heroes"][kFirstHero]["level"] = 1;
        PlayerSections::Write(database, playerId, "heroes", heroes);
    }
    Store("skillPoints", "amount", "", 0);
    EXPECT_EQ(Send("upgradepassiveskillslot", skill), ResultCode::BadRequest) << "no point stored or regenerated";
    // Two periods earlier, two points have regenerated since: the upgrade spends one of them, as the client counts.
    Store("skillPoints", "next", "", nextPoint - 2 * kPeriod);
    EXPECT_EQ(Send("upgradepassiveskillslot", skill), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Soft(data), 900);
    const Json* points = data.Find("playerData")->Find("skillPoints");
    // None stored, two regenerated and one spent leaves 1.
    EXPECT_EQ(points->Find("amount")->AsInt(), 1);
    EXPECT_EQ(points->Find("next")->AsInt(), nextPoint) << "the period under way keeps counting";
    EXPECT_EQ(Slot(data, "3"), 1);
}

TEST_F(ItemCommandsTest, SpareCardsOfATopTierHeroBecomeCatalystsAtTheRatio) {
    // At 10 cards a catalyst, 20 of the 25 cards give 2 catalysts and 5 cards remain.
    Store("cards", "cards", kFirstHero, 25);
    const std::vector<std::pair<std::string, std::string>> exchange{
        {"heroId", kFirstHero}, {"heroCards", "20"}, {"catalystsAdded", "2"}};
    EXPECT_EQ(Send("exchangeherocardsforcatalyst", exchange), ResultCode::BadRequest) << "tier 1 is not the top tier";
    {
        GameDatabase database(file);
        Json heroes = *PlayerSections::Read(database, playerId, "heroes");
        // Tier 5 is the hero's maxTier. It is set before the wrong ratio is tried, so that the
        // tier no longer causes the refusal.
        heroes["heroes"][kFirstHero]["tier"] = 5;
        PlayerSections::Write(database, playerId, "heroes", heroes);
    }
    // Three catalysts would need 30 cards. The server refuses the mismatch and does not correct
    // the count.
    EXPECT_EQ(
        Send("exchangeherocardsforcatalyst", {{"heroId", kFirstHero}, {"heroCards", "20"}, {"catalystsAdded", "3"}}),
        ResultCode::BadRequest)
        << "ten cards a catalyst";
    EXPECT_EQ(Send("exchangeherocardsforcatalyst", exchange), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Cards(data, kFirstHero), 5);
    EXPECT_EQ(Cards(data, "CatalystTier1Toxic"), 2);
}

}  // namespace
}  // namespace Kelvo::Local
