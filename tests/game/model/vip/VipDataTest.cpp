/*
 * Builds VipData over small level and feature tables and checks the level, progress, events and
 * bonus lines that follow from the points. SetUp fills both tables; a test may replace the levels
 * through Levels, but has to do so before Loaded, which connects a fresh VipData to the
 * configurations and loads a raw record into it. Two later tests go further: one switches to the
 * shipped tables, and one sends replies through VipManager.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/model/data/core/VipData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/tables/heroes/VipOneTimeConfig.h"
#include "game/model/vip/VipGuiBonusFactory.h"
#include "game/model/vip/VipManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::VipData;
using Kelvo::VipDataRaw;
using Kelvo::VipGuiBonus;
using Kelvo::VipGuiBonusIncrement;

/// VIP over a small level table: points 0, 100, 300, 600 for levels 0 to 3, and a bonus-energy column.
class VipDataTest : public DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        Levels({{"0", "0", "0", "0"}, {"1", "100", "0", "0"}, {"2", "300", "2", "0"}, {"3", "600", "2", "5"}});
        // The first three features ask for levels 4, 5 and 6, which the four levels above do not
        // reach; the others open at levels 1 to 3.
        OneTime({"4", "5", "6", "1", "2", "3", "3", "1", "3", "2", "1"});
    }
    /// Rows of level, points, daily spins and bonus energy; every other limit is 0.
    void Levels(const std::vector<std::vector<std::string>>& levels) {
        std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{
            {"vipLevel", "levelPoints", "dailySpins", "bonusEnergy"}};
        // The remaining limit columns come from the factory's keys, so a new limit gets its column
        // without a change here. The two that are named in the header already are left out, or
        // they would appear twice.
        for (const auto& name : Kelvo::VipGuiBonusFactory::IncrementKeys())
            if (name != "dailySpins" && name != "bonusEnergy") rows[0].push_back(name);
        for (const auto& level : levels) {
            rows.emplace_back(level.begin(), level.end());
            // Callers give only the first four cells; the row is filled with "0" up to the width
            // of the header.
            rows.back().resize(rows[0].size(), std::string("0"));
        }
        Rows<Kelvo::VipLevelConfig>("VipLevelConfig", std::move(rows));
    }
    /// The level of each one-time feature, in the order of their ids.
    void OneTime(std::vector<std::string> levels) {
        std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{{"id", "vipLevel"}};
        // Levels are matched to ids by position alone, so the list may not be longer than
        // kIdNames.
        for (size_t i = 0; i < levels.size(); ++i)
            rows.push_back({std::string(Kelvo::VipOneTimeConfig::kIdNames[i]), levels[i]});
        Rows<Kelvo::VipOneTimeConfig>("VipOneTimeConfig", std::move(rows));
    }
    // Construct comes before Load, as the level is worked out from the tables. The stored level
    // goes into the raw record only so that tests can show it has no influence.
    Ref<VipData> Loaded(int points, int storedLevel = 0) {
        auto data = Engine::New<VipData>();
        data->Construct(configurations, Engine::New<Kelvo::VipGuiBonusFactory>());
        auto raw = Engine::New<VipDataRaw>();
        raw->points = points;
        raw->level = storedLevel;
        data->Load(raw);
        return data;
    }
    // Writes the lines of one bonus as "level:value+increment", with " first" where the flag is
    // set: "4:5+3" is a limit that rises by 3 to 5 at level 4.
    static std::vector<std::string> Lines(const std::vector<Ref<VipGuiBonus>>& lines, const std::string& name) {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line->bonusName == name) {
                // The name has to be that of a limit, since the line is read as an increment
                // without a check.
                auto increment = line.As<VipGuiBonusIncrement>();
                found.push_back(std::to_string(line->vipLevel) + ":" + std::to_string(increment->value()) + "+" +
                                std::to_string(increment->increment()) + (line->isFirst ? " first" : ""));
            }
        return found;
    }
};

TEST_F(VipDataTest, TheLevelFollowsThePoints) {
    struct Case {
        int points, level, previous, next;
        float progress;
    };
    // Progress is the part of the way between two thresholds: 250 points give (250 - 100) / (300 -
    // 100) = 0.75. At the top level there is no next threshold, which shows as -1 with a progress
    // of 0.
    for (const Case& c : {Case{0, 0, 0, 100, 0}, Case{250, 1, 100, 300, 0.75f}, Case{299, 1, 100, 300, 0.995f},
                          Case{600, 3, 600, -1, 0}, Case{400000, 3, 600, -1, 0}}) {
        // The stored level 2 is expected in none of the cases, so a level taken from the record
        // would fail them all.
        auto data = Loaded(c.points, 2);
        EXPECT_EQ(data->displayLevelNumber(), c.level) << c.points;
        EXPECT_EQ(data->previousMaxPoints(), c.previous) << c.points;
        EXPECT_EQ(data->currentMaxPoints(), c.next) << c.points;
        EXPECT_FLOAT_EQ(data->progress(), c.progress) << c.points;
    }
    EXPECT_TRUE(Loaded(600)->isMaxLevel());
}

// Points below the first row's threshold stay at the first row's level, not at the table's top.
TEST_F(VipDataTest, PointsBelowTheFirstRowGiveTheFirstRowsLevel) {
    // The first row asks for 50 points here, so 10 points reach no row, and the stored level 3
    // must not show through.
    Levels({{"0", "50", "0", "0"}, {"1", "100", "0", "0"}, {"2", "300", "2", "0"}, {"3", "600", "2", "5"}});
    auto data = Loaded(10, 3);
    EXPECT_EQ(data->displayLevelNumber(), 0);
    EXPECT_EQ(data->LevelAfterAddingPoints(0), 0);
    EXPECT_FALSE(data->isActive());
}

TEST_F(VipDataTest, AddingPointsRaisesOneLevelUpForSeveralLevelsThenPointsChanged) {
    auto data = Loaded(250);
    std::vector<std::string> heard;
    Engine::Object owner;
    data->VipLevelUp.Add(&owner,
                         [&](int from, int to) { heard.push_back(std::to_string(from) + ">" + std::to_string(to)); });
    data->PointsChanged.Add(&owner, [&] { heard.push_back("points"); });

    // 260 points stay at level 1, so only PointsChanged is heard.
    data->AddPoints(10);
    // 260 + 390 = 650 passes the thresholds of levels 2 and 3 at once: one VipLevelUp from 1 to 3,
    // and PointsChanged after it.
    data->AddPoints(390);
    EXPECT_EQ(heard, (std::vector<std::string>{"points", "1>3", "points"}));
    EXPECT_EQ(data->points(), 650);
    EXPECT_EQ(data->bonusEnergy(), 5);
}

TEST_F(VipDataTest, BonusLinesListEachRiseOfALimitAndEveryFeature) {
    // The -1 stands for no limit, so going from 3 to -1 counts as a rise although the number
    // falls.
    Levels({{"0", "0", "0", "3"},
            {"1", "100", "0", "3"},
            {"2", "300", "2", "-1"},
            {"3", "600", "2", "-1"},
            {"4", "900", "5", "-1"}});
    auto data = Loaded(0);
    EXPECT_EQ(Lines(data->listOfBonuses(), "dailySpins"), (std::vector<std::string>{"2:2+2 first", "4:5+3"}));
    // The increment is the plain difference, -1 - 3 = -4. The 3 that level 0 already has makes no
    // line.
    EXPECT_EQ(Lines(data->listOfBonuses(), "bonusEnergy"), (std::vector<std::string>{"2:-1+-4 first"}));
    auto unlimited = data->NextLevelIncreaseBonus(Engine::TypeOf<Kelvo::VipGuiBonusBonusEnergy>());
    ASSERT_TRUE(unlimited);
    EXPECT_EQ(unlimited->sortNumber(), VipGuiBonus::BONUS_ENERGY_NUMBER * 1000 + 500);
    EXPECT_EQ(unlimited.As<VipGuiBonusIncrement>()->value(), -1);
    // Eleven one-time features, two rises of dailySpins and one of bonusEnergy.
    EXPECT_EQ(data->listOfBonuses().size(), 11u + 3u);
    for (size_t i = 1; i < data->listOfBonuses().size(); ++i)
        EXPECT_LE(data->listOfBonuses()[i - 1]->vipLevel, data->listOfBonuses()[i]->vipLevel);

    // The list was built when the data was loaded, so it must be filled again before the switch
    // takes effect; one feature line then drops out.
    data->interstitialsEnabled = [] { return false; };
    data->FillBonusList();
    EXPECT_EQ(data->listOfBonuses().size(), 13u);
    // Between two given levels the steps are joined: 0 spins at level 1 against 5 at level 4 make
    // one rise of 5, not one of 2 and one of 3.
    EXPECT_EQ(Lines(data->GetLevelBonuses(1, 4), "dailySpins"), (std::vector<std::string>{"4:5+5"}));
    // The ability, the second speed and no interstitials, listed here even without interstitial ads.
    EXPECT_EQ(data->GetLevelBonuses(0, 1).size(), 3u);
}

TEST_F(VipDataTest, FeaturesAndTheNextRiseOfALimit) {
    auto data = Loaded(300);
    EXPECT_FLOAT_EQ(data->autoplaySpeedMultiplier(), 1.5f);
    EXPECT_EQ(data->nextAutoplaySpeedLevel(), 3);
    EXPECT_EQ(VipData::GetSpeedForGui(1.5f), 2);
    EXPECT_EQ(VipData::GetSpeedForGui(1.0f), 1);
    EXPECT_TRUE(data->hasVipChat());
    EXPECT_FALSE(data->hasAutoplayNeckTargeting());
    EXPECT_TRUE(data->IsCampaignQuickPlayThirdButtonLocked(false));
    // Bonus energy is 0 at level 2 and 5 at level 3. Once level 3 is reached no further rise is
    // left, and the answer becomes -1.
    EXPECT_EQ(data->NextLevelIncrease(Engine::TypeOf<Kelvo::VipGuiBonusBonusEnergy>()), 3);
    data->AddPoints(300);
    EXPECT_FLOAT_EQ(data->autoplaySpeedMultiplier(), 2.0f);
    EXPECT_EQ(data->NextLevelIncrease(Engine::TypeOf<Kelvo::VipGuiBonusBonusEnergy>()), -1);
    EXPECT_TRUE(data->IsMaxLevel(Engine::TypeOf<Kelvo::VipGuiBonusBonusEnergy>()));
}

TEST_F(VipDataTest, TheShippedTablesStartAtLevelZeroAndEndAtTheirTopRow) {
    // Loaded reads this member, so from here on the shipped tables are used in place of the small
    // ones from SetUp.
    configurations = modules->AddComponent<Tarnwick::Core::ConfigurationsModule>();
    // The largest int must end at the top row and not run past the table.
    auto top = Loaded(std::numeric_limits<int>::max());
    EXPECT_GE(top->maxDisplayLevel(), 10);
    EXPECT_EQ(top->displayLevelNumber(), top->maxDisplayLevel());
    EXPECT_EQ(Loaded(0)->displayLevelNumber(), 0);
    EXPECT_EQ(Loaded(0)->listOfBonuses().empty(), false);
}

}  // namespace StartTests

namespace StartTests {

TEST_F(VipDataTest, TheManagerTakesOnlyARepliesVipSection) {
    auto manager = modules->AddComponent<Kelvo::VipManager>();
    manager->Construct({}, configurations, {});
    auto reply = Engine::New<Kelvo::GetKelvoDataResult>();
    reply->playerData = Engine::New<Kelvo::DatabasePlayerData>();
    reply->playerData->vipData = Engine::New<VipDataRaw>();
    reply->playerData->vipData->points = 300;
    manager->ProcessPlayerData(reply);
    EXPECT_EQ(manager->data()->displayLevelNumber(), 2);

    // Neither a reply without a VIP section nor one without player data may clear the 300 points
    // taken before.
    reply->playerData->vipData = {};
    manager->ProcessPlayerData(reply);
    manager->ProcessPlayerData(Engine::New<Kelvo::GetKelvoDataResult>());
    EXPECT_EQ(manager->data()->points(), 300);
}

}  // namespace StartTests
