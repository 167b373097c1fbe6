/*
 * Takes a PlayerDetailData through loading, gaining experience and claiming level rewards, and
 * checks its name rules. Loaded builds one from the level and name tables, feeds it a raw record
 * and notes the events raised meanwhile in heard. AddXp then moves the level; serverRewards tells
 * what the unclaimed levels give, while rewardsMissingOnDevice leaves out what a loaded energy or
 * gold balance already holds. GetRewards and then ClaimLocallyLevelUpRewards end the wait for a
 * celebration.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/tables/client/NameConfig.h"
#include "game/model/tables/client/PlayerLevelConfig.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::PlayerDetailData;
using Kelvo::PlayerDetailDataRaw;

/// The profile over three levels: 100 experience to level 2, 200 more to level 3, the top.
class PlayerDetailDataTest : public DeviceRecordsTest {
protected:
    // The first row of a table names its columns. levelXP is what it takes to reach that row's
    // level from the one before, so level 1 has 0. The fractional limit 12.9 is read as 12.
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        Rows<Kelvo::PlayerLevelConfig>("PlayerLevelConfig",
                                       {{"playerLevel", "levelXP", "maxEnergy", "energyReward", "gold"},
                                        {"1", "0", "60", "0", "0"},
                                        {"2", "100", "62", "10", "5"},
                                        {"3", "200", "64", "0", "8"}});
        Rows<Kelvo::NameConfig>(
            "NameConfig",
            {{"id", "value"}, {"minimumCharacters", "3"}, {"maximumCharacters", "12.9"}, {"changeNamePrice", "250"}});
    }
    // Both handlers are added before Load, or the events raised inside it would go unheard. Their
    // key, owner, is a local that ends with this method, so both events are cleared before data is
    // handed out; a test adds its own handlers afterwards. levelIndex counts from 0, so 0 is level
    // 1.
    Ref<PlayerDetailData> Loaded(int32_t levelIndex, int64_t xp, int32_t nameChanges = 0) {
        auto data = Engine::New<PlayerDetailData>();
        data->Construct(configurations, {});
        Engine::Object owner;
        data->LevelUp.Add(&owner, [this](int32_t level) { heard.push_back("level " + std::to_string(level)); });
        data->NewDataLoaded.Add(&owner, [this] { heard.push_back("loaded"); });
        auto raw = Engine::New<PlayerDetailDataRaw>();
        raw->levelIndex = levelIndex;
        raw->levelXp = xp;
        raw->changeNameCount = nameChanges;
        data->Load(raw);
        data->LevelUp.Clear();
        data->NewDataLoaded.Clear();
        return data;
    }
    std::vector<std::string> heard;
};

TEST_F(PlayerDetailDataTest, ExperienceCarriesIntoLevelsAndPilesUpAtTheTop) {
    auto data = Loaded(0, 50);
    EXPECT_EQ(data->maxLevel(), 3);
    EXPECT_EQ(data->maxExperience(), 100);
    EXPECT_FLOAT_EQ(data->experienceProgress(), 0.5f);

    // Loading has already put an entry in the list, which would spoil the exact comparison below.
    heard.clear();
    Engine::Object owner;
    data->LevelUp.Add(&owner, [&](int32_t level) { heard.push_back("level " + std::to_string(level)); });
    data->ExperienceChanged.Add(&owner, [&] { heard.push_back("xp"); });
    data->AddXp(260);  // 310: level 2 (100), level 3 (200), 10 left
    // Two levels are passed in one call, yet LevelUp is raised once, with the level reached, and
    // ExperienceChanged follows it.
    EXPECT_EQ(heard, (std::vector<std::string>{"level 3", "xp"}));
    EXPECT_EQ(data->levelNumber(), 3);
    EXPECT_EQ(data->experience(), 10);
    EXPECT_TRUE(data->isMaxLevel());
    // At the top there is no next level to measure against, so the need is -1 and the progress 0.
    EXPECT_EQ(data->maxExperience(), -1);
    EXPECT_EQ(data->experienceProgress(), 0);
    data->AddXp(5000);
    EXPECT_EQ(data->levelNumber(), 3);
    EXPECT_EQ(data->experience(), 5010);
}

TEST_F(PlayerDetailDataTest, AGainedLevelAwaitsItsCelebrationUntilItsRewardsAreClaimed) {
    auto data = Loaded(0, 50);
    // A level the profile arrived with was celebrated before.
    EXPECT_FALSE(data->hasUncelebratedLevelUp());
    data->AddXp(60);
    EXPECT_EQ(data->levelNumber(), 2);
    EXPECT_TRUE(data->hasUncelebratedLevelUp());
    data->GetRewards();
    data->ClaimLocallyLevelUpRewards();
    EXPECT_FALSE(data->hasUncelebratedLevelUp());
    data->ClaimLocallyLevelUpRewards();
    EXPECT_FALSE(data->hasUncelebratedLevelUp());
}

TEST_F(PlayerDetailDataTest, LevelsGainedBeforeTheirCelebrationArePaidTogetherOnce) {
    auto data = Loaded(0, 50);
    data->AddXp(60);   // level 2, not yet celebrated
    // 210 by now, the 10 left over from level 2 and these 200, so level 3 is reached with 10 to
    // spare.
    data->AddXp(200);  // level 3
    const auto rewards = data->serverRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->amount, 10) << "level 2's energy, level 3 has none";
    EXPECT_EQ(rewards[1]->amount, 5 + 8) << "the gold of both levels";
    data->GetRewards();
    data->ClaimLocallyLevelUpRewards();
    ASSERT_EQ(data->serverRewards().size(), 1u) << "after the claim, the current level's alone";
    EXPECT_EQ(data->serverRewards()[0]->amount, 8);
}

// The moment of EnergyBalanceLoaded decides: energy of levels reached before the call counts as
// held, while that of a later level would be missing. Gold is not touched by it.
TEST_F(PlayerDetailDataTest, AnEnergyBalanceFromTheServerAfterALevelHoldsThatLevelsEnergy) {
    auto before = Loaded(0, 50);
    before->EnergyBalanceLoaded();
    before->AddXp(60);  // level 2
    ASSERT_EQ(before->rewardsMissingOnDevice().size(), 2u) << "a balance older than the level lacks its energy";
    EXPECT_EQ(before->rewardsMissingOnDevice()[0]->amount, 10);

    auto after = Loaded(0, 50);
    after->AddXp(60);  // level 2, credited by the server
    after->EnergyBalanceLoaded();
    after->AddXp(200);  // level 3
    const auto missing = after->rewardsMissingOnDevice();
    ASSERT_EQ(missing.size(), 1u) << "the energy is in the balance already";
    EXPECT_EQ(missing[0]->type, Kelvo::RewardType::Hard);
    EXPECT_EQ(missing[0]->amount, 5 + 8) << "the gold of both levels is still to add";
    ASSERT_EQ(after->serverRewards().size(), 2u) << "the celebration still shows what both levels gave";
    EXPECT_EQ(after->serverRewards()[0]->amount, 10);
}

// Each balance settles its own currency. With both loaded at level 2, neither its 10 energy nor
// its 5 gold is missing any more, and level 3 adds 8 gold and no energy.
TEST_F(PlayerDetailDataTest, AWalletFromTheServerAfterALevelHoldsThatLevelsGold) {
    auto data = Loaded(0, 50);
    data->AddXp(60);  // level 2, credited by the server, whose wallet and energy then arrive
    data->GoldBalanceLoaded();
    data->EnergyBalanceLoaded();
    EXPECT_TRUE(data->rewardsMissingOnDevice().empty()) << "both balances hold level 2's rewards";
    data->AddXp(200);  // level 3
    const auto missing = data->rewardsMissingOnDevice();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]->type, Kelvo::RewardType::Hard);
    EXPECT_EQ(missing[0]->amount, 8) << "level 3's gold alone";
    ASSERT_EQ(data->serverRewards().size(), 2u) << "the celebration still shows what both levels gave";
    EXPECT_EQ(data->serverRewards()[1]->amount, 5 + 8);
}

TEST_F(PlayerDetailDataTest, ALoadedProfileOverItsNeedIsCarriedOnBeforeItIsAnnounced) {
    auto data = Loaded(0, 150);
    // 150 less the 100 for level 2 leaves 50. The carry comes first, so listeners to NewDataLoaded
    // already find the final level.
    EXPECT_EQ(heard, (std::vector<std::string>{"level 2", "loaded"}));
    EXPECT_EQ(data->levelNumber(), 2);
    EXPECT_EQ(data->experience(), 50);
    EXPECT_EQ(data->currentMaxEnergy(), 62);
    EXPECT_EQ(data->previousLevelMaxEnergy(), 60);
    ASSERT_EQ(data->serverRewards().size(), 2u);
    EXPECT_EQ(data->serverRewards()[0]->type, Kelvo::RewardType::Energy);
    EXPECT_EQ(data->serverRewards()[1]->amount, 5);
}

TEST_F(PlayerDetailDataTest, RowsOutsideTheTableAreClampedWithAnError) {
    auto data = Loaded(0, 0);
    // GetMaxEnergy takes a level number and looks at the row one below it: 0 gives index -1, read
    // as row 0, and 9 gives index 8, read as the last row, 2. Each miss logs one line.
    EXPECT_EQ(data->GetMaxEnergy(0), 60);
    EXPECT_EQ(data->GetMaxEnergy(9), 64);
    EXPECT_EQ(CountLines("PlayerDetailData Small index -1 into configs"), 1u);
    EXPECT_EQ(CountLines("PlayerDetailData Large index 8 into configs (over 2)"), 1u);
}

TEST_F(PlayerDetailDataTest, TheFirstNameChangeIsFreeAndNamesKeepTheirRules) {
    EXPECT_EQ(Loaded(0, 0, 0)->nameChangePrice(), 0);
    auto data = Loaded(0, 0, 1);
    EXPECT_EQ(data->nameChangePrice(), 250);
    EXPECT_EQ(data->maximumCharacters(), 12);
    EXPECT_EQ(data->playerName(), "No Name");
    EXPECT_EQ(data->playerRawName(), "");

    // Two neighbouring separators are refused, alike or mixed, with a tab counting like a space; a
    // single one passes.
    for (const char* bad : {"a__b", "a  b", "a _b", "a\t_b"})
        EXPECT_TRUE(std::regex_search(bad, PlayerDetailData::SPACES_RESTRICTION())) << bad;
    for (const char* good : {"a b", "a_b", "ab"})
        EXPECT_FALSE(std::regex_search(good, PlayerDetailData::SPACES_RESTRICTION())) << good;
}

TEST_F(PlayerDetailDataTest, OnlyListedCharactersMayFormAName) {
    auto data = Loaded(0, 0);
    EXPECT_FALSE(data->AreThereNotAllowedCharacters("Zoë_Ángel 7"));
    EXPECT_FALSE(data->AreThereNotAllowedCharacters("Борис\U0001F9DF"));
    EXPECT_TRUE(data->AreThereNotAllowedCharacters("Zoe!"));
    EXPECT_TRUE(data->AreThereNotAllowedCharacters("\xff"));
    EXPECT_TRUE(data->AreThereNotAllowedCharacters("a\nb"));

    // This one has had neither Construct nor Load, and refuses even a plain letter.
    auto unlisted = Engine::New<PlayerDetailData>();
    EXPECT_TRUE(unlisted->AreThereNotAllowedCharacters("a"));
    EXPECT_FALSE(unlisted->AreThereNotAllowedCharacters(""));
}

TEST_F(PlayerDetailDataTest, ALoadedPortraitDefaultsToTheFirstHero) {
    Kelvo::PortraitsData portraits;
    portraits.Load(Engine::New<Kelvo::PortraitDataRaw>());
    EXPECT_EQ(portraits.selectedPortraitId(), "Nolan");
}

}  // namespace StartTests
