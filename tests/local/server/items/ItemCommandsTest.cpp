#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LocalServerFixture.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;
using Tarnwick::Core::SheetData;

/// The first hero over tables of the test's own: a rifle whose second level costs 600 soft and 4 Iron plates, an
/// ascension whose first level costs 300 soft and 2 catalysts of the hero's element, and a skill of one point.
class ItemCommandsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("items");
        playerId = Data().Find("playerData")->Find("playerId")->AsString();
        GameDatabase database(file);
        SheetStore sheets(database);
        sheets.Edit("base", "HeroesConfig",
                    Sheet({"heroId", "heroType", "damageType", "factionType", "weaponId", "abilityId", "armorId",
                           "passiveSkillId", "unlocked", "unlockedInEvent", "startTier", "maxTier", "abilityUnlockTier",
                           "armorUnlockTier"},
                          {{kFirstHero, "AssaultRifle", "Toxic", "Vanguard", "TestRifle", "TestBlast-1", "TestVest",
                            "TestSkill", "false", "false", "1", "5", "2", "3"}}));
        sheets.Edit(
            "base", "CardConfig",
            Sheet({"cardId", "cardType", "isHeroCard", "isInRaids", "isInStore", "IsElementalCard", "hasRandomElement"},
                  {{"IronPlate", "Item", "false", "false", "", "false", "false"},
                   {"CatalystTier1", "Catalyst", "false", "false", "", "true", "false"},
                   {"CatalystTier1Toxic", "Catalyst", "false", "false", "", "false", "false"}}));
        sheets.Edit("base", "TestRifle",
                    Sheet({"itemLevel", "cardId", "cardCount", "softCost", "power"},
                          {{"1", "-", "0", "0", "10"}, {"2", "IronPlate", "4", "600", "20"}}));
        sheets.Edit("base", "AscensionConfig",
                    Sheet({"itemLevel", "cardCount", "cardId", "softCost", "ascensionPowerCoef", "power"},
                          {{"1", "0", "-", "0", "1", "0"}, {"2", "2", "CatalystTier1", "300", "1.5", "10"}}));
        sheets.Edit("base", "AscensionConstants",
                    Sheet({"id", "floatValue"}, {{"heroTierRequirement", "2"}, {"heroCardsForCatalyst", "10"}}));
        sheets.Edit("base", "HeroesConstantConfig", Sheet({"Id", "Value"}, {{"PassiveSkillUnlockLevel", "1"}}));
        sheets.Edit("base", "TestSkill",
                    Sheet({"skillLevel", "price", "skillPointPrice", "power", "skillValue"},
                          {{"1", "0", "0", "1", "0"}, {"2", "100", "1", "2", "0"}}));
    }

    static SheetData Sheet(std::vector<Tarnwick::Core::ConfigurationCell> names,
                           std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows) {
        SheetData sheet{names, names};
        for (auto& row : rows) sheet.push_back(std::move(row));
        return sheet;
    }
    Json Data() { return Post("getplayerdata", {{"token", token}}); }
    /// Changes a section of the player's records as the server keeps it.
    void Store(const std::string& section, const std::string& member, const std::string& key, int64_t value) {
        GameDatabase database(file);
        Json record = *PlayerSections::Read(database, playerId, section);
        if (key.empty())
            record[member] = value;
        else
            record[member][key] = value;
        PlayerSections::Write(database, playerId, section, record);
    }
    /// Sends one command in a batch of its own; gives the batch's result code.
    int64_t Send(const std::string& command, std::vector<std::pair<std::string, std::string>> fields) {
        Json batch = Json::Array();
        Json info = Json::Object();
        info["Item1"] = "bufferInfo";
        info["Item2"] = Json::Object();
        info["Item2"]["bufferId"] = "batch-" + std::to_string(++batches);
        batch.Add(info);
        Json entry = Json::Object();
        entry["Item1"] = command;
        entry["Item2"] = Json::Object();
        for (auto& [name, value] : fields) entry["Item2"][name] = value;
        batch.Add(entry);
        const Json reply = Post("processbuffer", {{"token", token}, {"buffer0", batch.Dump()}});
        return reply.Find("bfs")->Find("batch-" + std::to_string(batches))->Find("id")->AsInt();
    }
    int64_t Soft(const Json& data) { return data.Find("playerData")->Find("wallet")->Find("soft")->AsInt(); }
    int64_t Cards(const Json& data, const std::string& id) {
        const Json* count = data.Find("playerData")->Find("cards")->Find("cards")->Find(id);
        return count ? count->AsInt() : 0;
    }
    int64_t Slot(const Json& data, const std::string& slot) {
        const Json* hero = data.Find("playerData")->Find("heroes")->Find("heroes")->Find(kFirstHero);
        const Json* index = hero->Find("slots")->Find(slot);
        return index ? index->AsInt() : 0;
    }

    std::string token;
    std::string playerId;
    int batches = 0;
};

TEST_F(ItemCommandsTest, AnUpgradeThePlayerCannotAffordChangesNothing) {
    Store("cards", "cards", "IronPlate", 3);
    EXPECT_EQ(Send("upgradeslot",
                   {{"heroId", kFirstHero}, {"slotId", "weaponId"}, {"boughtIndex", "1"}, {"paidSoft", "600"}}),
              ResultCode::BadRequest);
    const Json data = Data();
    EXPECT_EQ(Soft(data), 1000);
    EXPECT_EQ(Cards(data, "IronPlate"), 3);
    EXPECT_EQ(Slot(data, "0"), 0);
}

TEST_F(ItemCommandsTest, AnAffordableUpgradeIsPaidFromTheTablesOnceAndKept) {
    Store("cards", "cards", "IronPlate", 5);
    // The client posts no cards and may post any price: the table's are paid.
    const std::vector<std::pair<std::string, std::string>> upgrade{
        {"heroId", kFirstHero}, {"slotId", "weaponId"}, {"boughtIndex", "1"}, {"paidSoft", "1"}};
    EXPECT_EQ(Send("upgradeslot", upgrade), ResultCode::Success);
    EXPECT_EQ(Send("upgradeslot", upgrade), ResultCode::BadRequest) << "the same index twice pays once";
    EXPECT_EQ(Send("cacheheropower", {{"heroId", kFirstHero}, {"power", "321"}, {"oldPower", "-1"}}),
              ResultCode::Success);
    Restart();
    const Json data = Data();
    EXPECT_EQ(Soft(data), 400);
    EXPECT_EQ(Cards(data, "IronPlate"), 1);
    EXPECT_EQ(Slot(data, "0"), 1);
    EXPECT_EQ(data.Find("playerData")->Find("heroes")->Find("heroes")->Find(kFirstHero)->Find("power")->AsInt(), 321);
}

TEST_F(ItemCommandsTest, LockedSlotsAndAscensionPastTheTierAreRefused) {
    Store("cards", "cards", "CatalystTier1Toxic", 2);
    const std::vector<std::pair<std::string, std::string>> armor{
        {"heroId", kFirstHero}, {"slotId", "armorId"}, {"boughtIndex", "1"}, {"paidSoft", "0"}};
    EXPECT_EQ(Send("upgradeslot", armor), ResultCode::BadRequest) << "tier 1 is below the armor's tier 3";
    const std::vector<std::pair<std::string, std::string>> ascend{
        {"heroId", kFirstHero}, {"slotId", "ascensionId"}, {"boughtIndex", "1"}, {"paidSoft", "300"}};
    EXPECT_EQ(Send("upgradeslot", ascend), ResultCode::BadRequest) << "tier 1 is below the ascension's tier 2";
    {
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
    EXPECT_EQ(points->Find("amount")->AsInt(), 1);
    EXPECT_EQ(points->Find("next")->AsInt(), nextPoint) << "the period under way keeps counting";
    EXPECT_EQ(Slot(data, "3"), 1);
}

TEST_F(ItemCommandsTest, SpareCardsOfATopTierHeroBecomeCatalystsAtTheRatio) {
    Store("cards", "cards", kFirstHero, 25);
    const std::vector<std::pair<std::string, std::string>> exchange{
        {"heroId", kFirstHero}, {"heroCards", "20"}, {"catalystsAdded", "2"}};
    EXPECT_EQ(Send("exchangeherocardsforcatalyst", exchange), ResultCode::BadRequest) << "tier 1 is not the top tier";
    {
        GameDatabase database(file);
        Json heroes = *PlayerSections::Read(database, playerId, "heroes");
        heroes["heroes"][kFirstHero]["tier"] = 5;
        PlayerSections::Write(database, playerId, "heroes", heroes);
    }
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
