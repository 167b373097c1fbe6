/*
 * Loads a hero assembly operation from JSON shaped like the server's record and follows it from
 * open gauges to the claimed grand reward. Claiming a gauge yields its gold reward; once the last
 * gauge is claimed the operation is Completed and waits for the player to choose one gauge, whose
 * hero's cards are the grand reward. The services are set once in SetUp, and each Load after that
 * replaces the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../start/settings/DeviceRecordsFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/core/ServerTimeData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"

namespace HeroAssemblyOperationDataTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

constexpr int64_t kNow = 1'800'000'000;

/// The operation over the shipped table's order of elements, on a server clock at `kNow`, with no roster.
class HeroAssemblyOperationDataTest : public StartTests::DeviceRecordsTest {
protected:
    // The services go in before any test calls Load. The clock is given its server time here too,
    // since whether the operation is active and how long it has left are measured from it.
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        auto time = New<ServerTimeData>();
        time->timestamp = kNow;
        clock->Load(time);
        data->SetServices({configurations, parsing, nullptr, clock, events, nullptr});
    }
    void TearDown() override {
        // The data holds `events` and `configurations` of the base fixture, so it is disposed
        // before the base tears down.
        data->Dispose();
        DeviceRecordsTest::TearDown();
    }
    /// A record of the given elements, each needing `required` heroes, ending at `end`.
    void Load(const std::vector<std::string>& elements, int64_t end, int required = 0, bool seen = true) {
        std::string definitions;
        // Adds one member per element, with a comma before each but the first. Toxic and Kinetic
        // with `required` 0 give "Toxic":{"h":"Rook","r":0},"Kinetic":{"h":"Rook","r":0}.
        for (const auto& element : elements)
            definitions += std::string(definitions.empty() ? "" : ",") + "\"" + element + R"(":{"h":"Rook","r":)" +
                           std::to_string(required) + "}";
        // There are two amounts here: the outer one, 50, is the number of cards in the grand
        // reward, and the one inside the reward, 100, is the gold that each gauge pays.
        data->Load(Engine::JsonSerializer::FromText<Ref<HeroAssemblyOperationDataRaw>>(
            R"({"end":)" + std::to_string(end) + R"(,"amount":50,"wasSeen":)" + (seen ? "true" : "false") +
            R"(,"reward":{"type":"Hard","amount":100},"definitions":{)" + definitions + "}}"));
    }
    std::vector<ElementType> Shown() const {
        std::vector<ElementType> shown;
        for (const auto& gauge : data->guiSortedElementGauges()) shown.push_back(gauge->element());
        return shown;
    }

    Ref<ServerTime> clock = New<ServerTime>();
    Ref<HeroAssemblyOperationData> data = New<HeroAssemblyOperationData>();
};

TEST_F(HeroAssemblyOperationDataTest, GaugesShowInTheTablesOrderAndAnElementItDoesNotNameStaysHidden) {
    Load({"Toxic", "Kinetic", "Nuclear"}, kNow + 100);
    EXPECT_EQ(Shown(), (std::vector<ElementType>{ElementType::Kinetic, ElementType::Nuclear, ElementType::Toxic}));
    EXPECT_EQ(data->goldRewardAmount(), 100);
    EXPECT_TRUE(data->isActive());
    // The end is 100 seconds off, but the clock has moved on a little since it was loaded, so
    // truncation leaves 99. Dividing by 10 gives 9 and lets the test run for some seconds without
    // failing.
    EXPECT_EQ(data->remainingSeconds() / 10, 9) << "truncated seconds to the end";
    Load({"Toxic"}, kNow - 1);
    EXPECT_FALSE(data->isActive()) << "ended";
}

TEST_F(HeroAssemblyOperationDataTest, TheLastGaugesClaimLiftsTheEndAndTheChosenHerosCardsAreTheGrandReward) {
    // With no hero required, both gauges are complete from the start and can be claimed without a
    // roster.
    Load({"Kinetic", "Toxic"}, kNow + 100, 0, false);
    EXPECT_TRUE(data->hasNotification()) << "not seen yet";
    const auto gauges = data->guiSortedElementGauges();
    ASSERT_EQ(gauges.size(), 2u);
    EXPECT_EQ(gauges[0]->currentState(), ElementGauge::State::Completed) << "no hero needed";
    // One of two gauges is claimed, so the operation stays in progress and its end still counts.
    const auto first = data->ClaimGaugeRewardLocally(*gauges[0]);
    EXPECT_EQ(data->currentState(), HeroAssemblyOperationData::State::InProgress);
    EXPECT_TRUE(data->hasTime());
    ASSERT_TRUE(first);
    // Granting the first reward before the second is claimed shows that the gauges do not share
    // one reward object. If they did, the second would already read as claimed below.
    first->ClaimRewardLocally();
    const auto second = data->ClaimGaugeRewardLocally(*gauges[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->amount(), 100);
    EXPECT_FALSE(second->claimed()) << "each gauge pays its own gold, also once the first was granted";
    EXPECT_EQ(data->currentState(), HeroAssemblyOperationData::State::Completed);
    EXPECT_FALSE(data->hasTime()) << "the choice waits, whatever the end";

    // Both gauges carry the hero Rook, so the reward's param cannot tell which was chosen;
    // claimedGauge below does. The amount is the record's outer 50, not the gauges' 100.
    const auto reward = data->ClaimGrandRewardLocally(gauges[1]);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->param(), "Rook");
    EXPECT_EQ(reward->amount(), 50);
    EXPECT_EQ(data->currentState(), HeroAssemblyOperationData::State::Claimed);
    EXPECT_EQ(data->claimedGauge(), gauges[1]);
    // The end is still ahead, yet a claimed operation is no longer active.
    EXPECT_FALSE(data->isActive());
}

}  // namespace HeroAssemblyOperationDataTests
