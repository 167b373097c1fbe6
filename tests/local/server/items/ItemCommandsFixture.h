/*
 * Prepares a signed-in player and small config tables with round prices, so that tests of item
 * commands can predict each cost. SetUp runs the base fixture, signs in, keeps the token and
 * player id, and then writes the tables into the server's database file. Tests arrange a state
 * with Store and StoreHero, which edit that file directly, act with Send over HTTP, and check the
 * reply of Data through Soft, Cards and Slot. The direct edits need playerId, so they work only
 * after the sign-in.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LocalServerFixture.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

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
        // The tiers drive the tests: the hero starts at 1, the armor opens at 3, and 5 is the top
        // tier, where spare hero cards can be exchanged.
        sheets.Edit("base", "HeroesConfig",
                    Sheet({"heroId", "heroType", "damageType", "factionType", "weaponId", "abilityId", "armorId",
                           "passiveSkillId", "unlocked", "unlockedInEvent", "startTier", "maxTier", "abilityUnlockTier",
                           "armorUnlockTier"},
                          {{kFirstHero, "AssaultRifle", "Toxic", "Vanguard", "TestRifle", "TestBlast-1", "TestVest",
                            "TestSkill", "false", "false", "1", "5", "2", "3"}}));
        // CatalystTier1 is the elemental template that the ascension table names.
        // CatalystTier1Toxic is the card a player really holds and pays with, since the hero's
        // damage type is Toxic.
        sheets.Edit(
            "base", "CardConfig",
            Sheet({"cardId", "cardType", "isHeroCard", "isInRaids", "isInStore", "IsElementalCard", "hasRandomElement"},
                  {{"IronPlate", "Item", "false", "false", "", "false", "false"},
                   {"CatalystTier1", "Catalyst", "false", "false", "", "true", "false"},
                   {"CatalystTier1Toxic", "Catalyst", "false", "false", "", "false", "false"}}));
        // Slot indexes count from 0 and item levels from 1, so boughtIndex 1 buys the row of
        // itemLevel 2: 4 plates and 600 soft.
        sheets.Edit("base", "TestRifle",
                    Sheet({"itemLevel", "cardId", "cardCount", "softCost", "power"},
                          {{"1", "-", "0", "0", "10"}, {"2", "IronPlate", "4", "600", "20"}}));
        sheets.Edit("base", "AscensionConfig",
                    Sheet({"itemLevel", "cardCount", "cardId", "softCost", "ascensionPowerCoef", "power"},
                          {{"1", "0", "-", "0", "1", "0"}, {"2", "2", "CatalystTier1", "300", "1.5", "10"}}));
        // The first ascension needs hero tier 2, and one catalyst costs 10 hero cards.
        sheets.Edit("base", "AscensionConstants",
                    Sheet({"id", "floatValue"}, {{"heroTierRequirement", "2"}, {"heroCardsForCatalyst", "10"}}));
        sheets.Edit("base", "HeroesConstantConfig", Sheet({"Id", "Value"}, {{"PassiveSkillUnlockLevel", "1"}}));
        sheets.Edit("base", "TestSkill",
                    Sheet({"skillLevel", "price", "skillPointPrice", "power", "skillValue"},
                          {{"1", "0", "0", "1", "0"}, {"2", "100", "1", "2", "0"}}));
    }

    // The column names go in twice, ahead of the data rows. The rows are taken by value so that
    // they can be moved into the sheet.
    static SheetData Sheet(std::vector<Tarnwick::Core::ConfigurationCell> names,
                           std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows) {
        SheetData sheet{names, names};
        for (auto& row : rows) sheet.push_back(std::move(row));
        return sheet;
    }
    Json Data() { return Post("getplayerdata", {{"token", token}}); }
    /// Changes a section of the player's records as the server keeps it.
    void Store(const std::string& section, const std::string& member, const std::string& key, int64_t value) {
        // The section is read, changed and written back whole, so its other members survive; it
        // must already exist, as the result of Read is dereferenced. With a key, "cards", "cards",
        // "IronPlate" sets one card's count; with an empty key, "skillPoints", "amount" sets the
        // member itself.
        GameDatabase database(file);
        Json record = *PlayerSections::Read(database, playerId, section);
        if (key.empty())
            record[member] = value;
        else
            record[member][key] = value;
        PlayerSections::Write(database, playerId, section, record);
    }
    /// Changes a field of the first hero's record as the server keeps it.
    void StoreHero(const std::string& field, int64_t value) {
        GameDatabase database(file);
        Json heroes = *PlayerSections::Read(database, playerId, "heroes");
        heroes["heroes"][kFirstHero][field] = value;
        PlayerSections::Write(database, playerId, "heroes", heroes);
    }
    /// Sends one command in a batch of its own; gives the batch's result code.
    int64_t Send(const std::string& command, const std::vector<std::pair<std::string, std::string>>& fields) {
        // The counter makes each batch id new, so sending the same command twice tests the
        // command's own rules and not the repeat of a batch.
        return SendCommand(token, "batch-" + std::to_string(++batches), command, Fields(fields));
    }
    int64_t Soft(const Json& data) { return data.Find("playerData")->Find("wallet")->Find("soft")->AsInt(); }
    int64_t Cards(const Json& data, const std::string& id) {
        // A card the player has never held has no entry, which counts as 0.
        const Json* count = data.Find("playerData")->Find("cards")->Find("cards")->Find(id);
        return count ? count->AsInt() : 0;
    }
    int64_t Slot(const Json& data, const std::string& slot) {
        const Json* hero = data.Find("playerData")->Find("heroes")->Find("heroes")->Find(kFirstHero);
        // Slots are keyed by number as text; the tests use "0" for the weapon, "3" for the passive
        // skill and "4" for the ascension. A missing entry means index 0, the item's first level.
        const Json* index = hero->Find("slots")->Find(slot);
        return index ? index->AsInt() : 0;
    }

    std::string token;
    std::string playerId;
    int batches = 0;
};

}  // namespace Kelvo::Local
