/*
 * Looks rows up in the configuration tables by enum id and by key text, mostly over the shipped
 * sheets. An id is an index into the table's list of names, so the order and spelling of that list
 * are part of the contract with the sheets. A key without a row gives an empty reference, while an
 * id outside the list throws. One table is filled in memory to pin down duplicate keys and loosely
 * written booleans.
 */
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "game/model/tables/arena/HolidayArenaConstants.h"
#include "game/model/tables/client/BottomButtonsConfig.h"
#include "game/model/tables/client/GiftCodeConfig.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/model/tables/enemies/AlienConfigs.h"
#include "game/model/tables/heroes/CardConfig.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "game/model/tables/store/OfferConfig.h"

namespace TablesTests {
namespace {

using RowLookUps = TablesTest;

TEST_F(RowLookUps, PlayerConstantsByIdAndByText) {
    const auto constants = Load<PlayerConstants>("PlayerConstants");
    ASSERT_TRUE(constants);
    constants->RebuildIndex();
    // Fixes the count first, since the loop below covers just the names that the list holds.
    ASSERT_EQ(PlayerConstants::kIdNames.size(), 23u);
    for (size_t id = 0; id < PlayerConstants::kIdNames.size(); ++id) {
        const auto row = constants->GetRow(static_cast<PlayerConstants::Ids>(id));
        ASSERT_TRUE(row) << "the shipped sheet has every row: " << PlayerConstants::kIdNames[id];
        // Both ways of asking must lead to the same row object, not just to equal values.
        EXPECT_EQ(row, constants->GetRow(PlayerConstants::kIdNames[id]));
        EXPECT_EQ(row->id(), PlayerConstants::kIdNames[id]);
    }
    EXPECT_EQ(constants->GetRow(PlayerConstants::Ids::bufferSendDelay)->value(), 15.0f);
    EXPECT_EQ(constants->GetRow(PlayerConstants::Ids::showDownloadDialogLimitCellular)->value(), 8.0f);
    EXPECT_EQ(constants->GetRow(PlayerConstants::Ids::showDownloadDialogLimitWifi)->value(), 9.0f);
    // The id is spelled with a small first letter, so this text is a different key and finds
    // nothing.
    EXPECT_FALSE(constants->GetRow("BufferSendDelay")) << "letter case matters";
    // The 23 ids run from 0 to 22, so 23 is the first value past the end; it is an error, unlike
    // an unknown text.
    EXPECT_THROW(constants->GetRow(static_cast<PlayerConstants::Ids>(23)), std::out_of_range);
}

TEST_F(RowLookUps, IdsKeepTheirOrderAndSpelling) {
    EXPECT_EQ(RewardSets::kIdNames.size(), 827u);
    EXPECT_EQ(MissionChallengeConfig::kIdNames.size(), 217u);
    EXPECT_EQ(OfferConfig::kIdNames.size(), 130u);
    // Samples from the start, the middle and the end of the lists: inserting or removing a name
    // before one of them shifts its number. The last entries sit at the count less one, such as
    // 826 of 827 and 216 of 217. Unusual spellings such as aliance and minCodeLenght are the real
    // keys and must stay as they are.
    const std::pair<int, int> values[] = {
        {static_cast<int>(RewardSets::Ids::reward_DT_tutorial), 0},
        {static_cast<int>(RewardSets::Ids::reward192HFW), 769},
        {static_cast<int>(RewardSets::Ids::rewardOffline6), 826},
        {static_cast<int>(MissionChallengeConfig::Ids::challenge1H), 77},
        {static_cast<int>(MissionChallengeConfig::Ids::challenge511), 216},
        {static_cast<int>(OfferConfig::Ids::firstInAppPack), 129},
        {static_cast<int>(BottomButtonsConfig::Ids::aliance), 4},
        {static_cast<int>(GiftCodeConfig::Ids::minCodeLenght), 0},
        {static_cast<int>(HolidayArenaConstants::Ids::bossKilledProlong), 18},
    };
    for (const auto& [value, expected] : values) EXPECT_EQ(value, expected);
    // The same positions are read back from the name list, which ties the enum and the texts
    // together.
    EXPECT_EQ(RewardSets::kIdNames[769], "reward192HFW");
    EXPECT_EQ(MissionChallengeConfig::kIdNames[216], "challenge511");
}

TEST_F(RowLookUps, TheHolidayArenaReadsItsRowsByTheArenasIdsAndLacksTheAutoLaunch) {
    const auto holiday = Load<HolidayArenaConstants>("HolidayArenaConstants");
    ASSERT_TRUE(holiday);
    holiday->RebuildIndex();
    EXPECT_EQ(holiday->GetRow(HolidayArenaConstants::Ids::freeEntryMinutes)->value(), 30.0f);
    EXPECT_EQ(holiday->GetRow(HolidayArenaConstants::Ids::bossKilledProlong)->value(), 15.0f);
    // The id exists in the enum although this sheet has no such row, so a caller must test the
    // result before using it.
    EXPECT_FALSE(holiday->GetRow(HolidayArenaConstants::Ids::autoLaunchSeconds)) << "a holiday run never relaunches";
}

TEST_F(RowLookUps, TheHandWrittenAdsIdsAreTheSchemas) {
    const auto& ids = Member(SchemaTable("AdsConfig"), "ids").items();
    // The sizes must agree before the loop, because it indexes both lists with one counter.
    ASSERT_EQ(ids.size(), AdsConfig::kIdNames.size());
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i].AsString(), AdsConfig::kIdNames[i]);
}

TEST_F(RowLookUps, RowsMissingFromASheetAreNone) {
    const auto rewards = Load<RewardSets>("RewardSets");
    ASSERT_TRUE(rewards);
    rewards->RebuildIndex();
    EXPECT_TRUE(rewards->GetRow(RewardSets::Ids::reward1));
    EXPECT_TRUE(rewards->GetRow(RewardSets::Ids::reward192HFW));
    // The last reward with a plain number is below 193, so this key is well formed but has no row.
    EXPECT_FALSE(rewards->GetRow("reward193"));
    const auto challenges = Load<MissionChallengeConfig>("MissionChallengeConfig");
    ASSERT_TRUE(challenges);
    challenges->RebuildIndex();
    EXPECT_TRUE(challenges->GetRow(MissionChallengeConfig::Ids::challenge511));
    EXPECT_FALSE(challenges->GetRow("challenge512"));
    const auto missions = Load<MissionsConfig>("MissionsConfig");
    ASSERT_TRUE(missions);
    EXPECT_EQ(missions->rows.size(), 192u);
    // Missions name their rewards by text, so a misspelled set would show only when it is looked
    // up. Each of the 192 missions has four sets to find: normal and hard mode, each with a first
    // win of its own.
    for (const auto& mission : missions->rows)
        for (const std::string& set : {mission->rewardSet(), mission->hardmodeRewardSet(), mission->firstWinRewardSet(),
                                       mission->firstWinHardmodeRewardSet()})
            EXPECT_TRUE(rewards->GetRow(set)) << "mission " << mission->missionId() << " " << set;
}

TEST_F(RowLookUps, KeyColumnsOtherThanId) {
    // These tables are keyed by a column other than id, and GetRow takes the text of that column.
    const auto aliens = Load<AlienConfigs>("AlienConfigs");
    ASSERT_TRUE(aliens);
    // Stops the test here if the row is missing, since the next line reads through the reference.
    ASSERT_TRUE(aliens->GetRow("Brute"));
    EXPECT_GT(aliens->GetRow("Brute")->Health(), aliens->GetRow("Walker")->Health());
    EXPECT_FALSE(aliens->GetRow("brute"));

    // The first list is the header and the others are rows. card_Gray is there twice with
    // different types, so the answer shows which row was found.
    const auto cards = Filled<CardConfig>({{"cardId", "cardType", "isHeroCard", "isInRaids"},
                                           {"card_Gray", "Hero", "true", "false"},
                                           {"card_Gray", "Copy", "false", "true"},
                                           {"card_Kara", "Hero", "TRUE", " false "}});
    EXPECT_EQ(cards->GetRow("card_Gray")->cardType(), "Hero") << "the first row of a key wins";
    // The cell is written with spaces around the word and must still read as false.
    EXPECT_FALSE(cards->GetRow("card_Kara")->isInRaids());
    // An empty key is an ordinary miss and matches no row.
    EXPECT_FALSE(cards->GetRow(""));
}

TEST_F(RowLookUps, TheTwoCampaignSheetsAreTablesOfTheirOwn) {
    const auto campaign = Load<MissionsConfig>("MissionsConfig");
    const auto offline = Load<MissionsConfig>("MissionsConfigOffline");
    ASSERT_TRUE(campaign && offline);
    // One class serves both sheets, so loading the second must neither return nor overwrite the
    // first. Different objects with different row counts show that each kept its own rows.
    EXPECT_NE(campaign, offline);
    EXPECT_NE(campaign->rows.size(), offline->rows.size());
    EXPECT_EQ(offline->rows.front()->rewardSet(), "rewardOffline1");
}

}  // namespace
}  // namespace TablesTests
