/*
 * Checks the versus mode's data: the day's setup, store restocks, the token pool and which rewards
 * the mode can pay. SetUp binds the data to the configuration tables, a server clock and a VIP
 * record; each test then loads a definition and a player record and reads the derived values.
 * Constant() replaces table values where a test needs known ones. The reward test binds a second
 * time, because it also needs reward parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/cards/CardInventory.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/ServerTimeData.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/model/vip/VipGuiBonusFactory.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/versus/ranks/PlayerVsPlayerLeaderBoardBracket.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::ElementType;
using Kelvo::PVP::PlayerVsPlayerData;
using Kelvo::PVP::PlayerVsPlayerDataRaw;
using Kelvo::PVP::PlayerVsPlayerDefinitionDataRaw;

/// The versus data on the game's own tables, on a server clock standing at `kNow`.
class PlayerVsPlayerDataTest : public DeviceRecordsTest {
protected:
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        DeviceRecordsTest::SetUp();
        Clock(kNow);
        vip->Construct(configurations, Engine::New<Kelvo::VipGuiBonusFactory>());
        // A default record stands for VIP level 0, on which the pool capacity of 100 further down
        // depends.
        vip->Load(Engine::New<Kelvo::VipDataRaw>());
        // The fourth place takes the reward parsing. It stays null here, and the test that calls
        // HasReward binds again with a real one.
        data->Bind({configurations, serverTime, nullptr, nullptr, vip, nullptr});
    }
    void Clock(int64_t now) {
        auto clock = Engine::New<Kelvo::ServerTimeData>();
        clock->timestamp = now;
        serverTime->Load(clock);
    }
    // `brackets` is optional and left unset, so the data has to supply a bracket of its own unless
    // a test fills it in.
    static Ref<PlayerVsPlayerDefinitionDataRaw> Definition(std::vector<std::string> elements, std::string leader) {
        auto definition = Engine::New<PlayerVsPlayerDefinitionDataRaw>();
        definition->environment = "Forest";
        definition->leaderType = std::move(leader);
        definition->boostedElements = std::move(elements);
        // Ninety seconds ahead of the fixture's clock, so a test can cross the day's end by moving
        // the clock a little.
        definition->midnight = kNow + 90;
        // These are upper bounds. Each bracket starts one above the previous bound, giving 1 to
        // 10, 11 to 20 and 21 to 30.
        definition->bracketLevels = {10, 20, 30};
        return definition;
    }
    // The change is applied before the record is handed over, so the data receives it complete. An
    // empty function tests as false and leaves a default record.
    void Load(const std::function<void(PlayerVsPlayerDataRaw&)>& change = {}) {
        auto raw = Engine::New<PlayerVsPlayerDataRaw>();
        if (change) change(*raw);
        data->Load(raw);
    }
    // Builds rows for all the ids, with "0" and an empty text for those not named. A second call
    // therefore does not keep the constant set by the first.
    void Constant(Kelvo::PlayerVsPlayerConstants::Ids id, const std::string& number, const std::string& text) {
        std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{{"ID", "floatValue", "stringValue"}};
        for (const auto name : Kelvo::PlayerVsPlayerConstants::kIdNames) rows.push_back({std::string(name), "0", ""});
        // Row 0 is the header, so the row of an id lies one further down than its number.
        rows[static_cast<size_t>(id) + 1] = {
            std::string(Kelvo::PlayerVsPlayerConstants::kIdNames[static_cast<size_t>(id)]), number, text};
        Rows<Kelvo::PlayerVsPlayerConstants>("PlayerVsPlayerConstants", std::move(rows));
    }

    Ref<Kelvo::ServerTime> serverTime = Engine::New<Kelvo::ServerTime>();
    Ref<Kelvo::VipData> vip = Engine::New<Kelvo::VipData>();
    Ref<PlayerVsPlayerData> data = Engine::New<PlayerVsPlayerData>();
};

TEST_F(PlayerVsPlayerDataTest, ADefinitionGivesTheDaysElementsLeaderAndBrackets) {
    // Loaded only to be replaced: had the second definition been added to it, there would be six
    // elements instead of two.
    data->LoadDefinition(Definition({"Toxic", "Nuclear", "Kinetic", "Electric"}, "Sniper"));
    data->LoadDefinition(Definition({"Toxic", "Electric"}, ""));
    Load();
    EXPECT_EQ(data->environment(), Kelvo::MultiplayerEnvironment::Forest);
    EXPECT_EQ(data->leaderType(), Kelvo::WeaponType::All) << "no leader type is any";
    ASSERT_EQ(data->enemyProbabilities().size(), 2u) << "the second day replaces the first";
    EXPECT_EQ(data->boostedElements(), (std::vector<ElementType>{ElementType::Toxic, ElementType::Electric}));
    // The chances are shares of one whole, so they must add up to 1 however many elements the day
    // has.
    EXPECT_FLOAT_EQ(data->enemyProbabilities()[0].first + data->enemyProbabilities()[1].first, 1.0f);
    EXPECT_EQ(data->bracketLevels(), (std::vector<std::pair<int32_t, int32_t>>{{1, 10}, {11, 20}, {21, 30}}));
    EXPECT_FALSE(data->isSingleBracket());
    ASSERT_EQ(data->soloBrackets().size(), 1u) << "a day without brackets gets one to show";
    EXPECT_EQ(data->soloBrackets()[0]->soloRanks().size(), 5u);
    EXPECT_EQ(data->GetBracket(-1), data->GetBracket(7)) << "clamped to the one there is";
    EXPECT_EQ(data->GetSoloRank(0, 1000, 3)->rankIndex(), 1) << "the stand-in's second rank, the top five";
    EXPECT_NEAR(data->timeRemaining(), 90, 1) << "the clock runs on from its load";
    EXPECT_FALSE(data->shouldGetNewData());
    // One second past the midnight of kNow + 90. The remaining time goes negative here and is not
    // held at zero.
    Clock(kNow + 91);
    EXPECT_TRUE(data->shouldGetNewData());
    EXPECT_NEAR(data->timeRemaining(), -1, 1);
}

TEST_F(PlayerVsPlayerDataTest, RestockPricesRepeatTheLastAndAdsRoundHalfToEven) {
    // The prices are a list in the text column, indexed by the restocks already made. Count 0 pays
    // 50, count 1 pays 100, and count 5 runs past the end and pays the last price again.
    Constant(Kelvo::PlayerVsPlayerConstants::Ids::StoreRestockPrice, "0", "[50, 100]");
    data->LoadDefinition(Definition({}, "LMG"));
    for (const auto& [restocks, price] : std::vector<std::pair<int32_t, int32_t>>{{0, 50}, {1, 100}, {5, 100}}) {
        // The binding is copied under a new name because C++17 does not let a lambda capture a
        // structured binding directly.
        Load([count = restocks](PlayerVsPlayerDataRaw& raw) { raw.restockCount = count; });
        EXPECT_EQ(data->storeRestockCost(), price) << restocks;
    }
    // An empty list has no last price to repeat, so the cost must come out as 0 without reading an
    // element.
    Constant(Kelvo::PlayerVsPlayerConstants::Ids::StoreRestockPrice, "0", "[]");
    Load();
    EXPECT_EQ(data->storeRestockCost(), 0);
    // Both values are needed to pin the rule: rounding halves up would turn 2.5 into 3, and
    // cutting the fraction would turn 3.5 into 3. Only half to even gives 2 and 4.
    for (const auto& [ads, allowed] : std::vector<std::pair<const char*, int32_t>>{{"2.5", 2}, {"3.5", 4}}) {
        Constant(Kelvo::PlayerVsPlayerConstants::Ids::AdsPerDay, ads, "");
        Load();
        EXPECT_EQ(data->adRestocksAllowed(), allowed) << ads;
    }
}

TEST_F(PlayerVsPlayerDataTest, TheTokenPoolIsWholeOnceItsTimeHasPassed) {
    data->LoadDefinition(Definition({"Toxic"}, "Shotgun"));
    // With 40 used of a capacity of 100, 60 remain as long as the reset time is still ahead.
    Load([](PlayerVsPlayerDataRaw& raw) {
        raw.usedFromPool = 40;
        raw.poolResetTimestamp = kNow + 600;
    });
    EXPECT_EQ(data->poolCapacity(), 100) << "VIP level 0";
    EXPECT_EQ(data->remainingInPool(), 60);
    EXPECT_NEAR(data->poolResetTimeRemaining(), 600, 1);
    // The used amount is still 40, but the reset time is one second in the past, so the 40 no
    // longer counts.
    data->UpdateTokenPool(40, kNow - 1);
    EXPECT_EQ(data->remainingInPool(), 100) << "the whole capacity once the pool's time has passed";
}

TEST_F(PlayerVsPlayerDataTest, VersusHasTokensAlwaysAndOtherRewardsOfThePlayersOwnBracketsRanks) {
    auto parsing = Engine::New<Kelvo::GameRewardParsing>();
    parsing->Construct(Engine::New<Kelvo::Wallet>(), Engine::New<Kelvo::CardInventory>(),
                       Engine::New<Kelvo::EnergyManager>());
    data->Bind({configurations, serverTime, nullptr, parsing, vip, nullptr});
    const auto reward = [](Kelvo::RewardType type, std::string param = {}) {
        auto record = Engine::New<Kelvo::DatabaseReward>();
        record->type = type;
        record->amount = 10;
        record->param = std::move(param);
        return record;
    };
    // The first bracket pays soft currency, the second hard currency.
    auto definition = Definition({"Toxic"}, "");
    // The optional has to hold a list before the loop pushes into it, since reaching through an
    // empty optional is undefined.
    definition->brackets.emplace();
    // The order sets the indices the cases rely on: Soft becomes bracket 0 and Hard bracket 1.
    for (const auto type : {Kelvo::RewardType::Soft, Kelvo::RewardType::Hard}) {
        auto rank = Engine::New<Kelvo::RankRaw>();
        rank->top = 1;
        rank->rewards = {reward(type)};
        auto bracket = Engine::New<Kelvo::PVP::PlayerVsPlayerBracketDataRaw>();
        bracket->soloRanks = {rank};
        definition->brackets->push_back(bracket);
    }
    data->LoadDefinition(definition);
    // The question goes through the same parsing object the data was bound to, so both sides build
    // their rewards alike.
    const auto has = [&](Kelvo::RewardType type) {
        return data->HasReward(*parsing->ConvertToGameReward(reward(type)));
    };
    // Tokens are in neither bracket's ranks and still count as a reward. Soft and Hard count only
    // for the player whose own bracket pays them. Index 9 is held to the last bracket, so it has
    // Hard.
    struct Case {
        int32_t bracket;
        Kelvo::RewardType type;
        bool has;
    };
    for (const auto& [bracket, type, expected] : std::vector<Case>{{0, Kelvo::RewardType::VersusToken, true},
                                                                   {0, Kelvo::RewardType::Soft, true},
                                                                   {0, Kelvo::RewardType::Hard, false},
                                                                   {1, Kelvo::RewardType::Hard, true},
                                                                   {1, Kelvo::RewardType::Soft, false},
                                                                   {9, Kelvo::RewardType::Hard, true}}) {
        Load([index = bracket](PlayerVsPlayerDataRaw& raw) { raw.soloIndex = index; });
        EXPECT_EQ(has(type), expected) << "bracket " << bracket << ", reward type " << static_cast<int>(type);
    }
}

}  // namespace StartTests
