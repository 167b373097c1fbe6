/*
 * Loads operation packs from JSON records against the shipped sheets and checks the road of steps,
 * the claiming of objectives and operations, and the order in which running packs are listed. The
 * sheet gives a pack its road, while the record says which operation it stands on and how far the
 * objectives are. Claims run from the objective through LocalManager and back to the objective at
 * once, so a test can check the new state on the next line. An operation is claimed after its
 * objectives, and its bonus, where it has one, after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../start/settings/DeviceRecordsFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "game/liveops/operations/ConfigOperation.h"
#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/progression/OperationPacksData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/records/core/ServerTimeData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace OperationPacksDataTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

constexpr int64_t kNow = 1'800'000'000;

/// Applies what the objectives hand over, as the packs' manager does, without a server.
class LocalManager : public Engine::Object, public IObjectiveManager {
public:
    // The claim is applied before the call returns, with no request to wait for.
    void ObjectiveClaim(const Ref<Objective>& objective) override { objective->ClaimLocally(); }
    void ObjectiveIncrement(const Ref<Objective>& objective, int32_t value) override {
        objective->IncrementLocally(value);
    }
};

/// The packs of the shipped sheets, loaded from records as the server sends them, on a server clock at `kNow`.
class OperationPacksDataTest : public StartTests::DeviceRecordsTest {
protected:
    // The container supplies the objective factory with what objectives may need. It is filled
    // before the factory is made and before any pack is loaded.
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        auto container = New<Engine::Container>();
        container->Bind(events);
        // Bound under the interface, since objectives know their manager as IObjectiveManager and
        // not by this test class.
        container->BindAs<IObjectiveManager>(New<LocalManager>());
        auto parsing = New<GameRewardParsing>();
        // These three are separate objects from the wallet, card inventory and energy manager
        // bound below. Something paid into one of them does not show in its bound counterpart.
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        container->Bind(parsing);
        container->Bind(New<HeroManager>());
        auto profile = New<PlayerDetailManager>();
        profile->Construct(nullptr, nullptr, nullptr, {}, {});
        container->Bind(profile);
        container->Bind(New<CardInventory>());
        container->Bind(New<EnergyManager>());
        container->Bind(New<Wallet>());
        auto time = New<ServerTimeData>();
        time->timestamp = kNow;
        clock->Load(time);
        data->SetServices({parsing, New<ObjectiveFactory>(container), configurations, clock, nullptr});
    }
    void TearDown() override {
        // The packs go before the base fixture, whose `events` and `configurations` were handed
        // out in SetUp.
        data->DisposePacks();
        DeviceRecordsTest::TearDown();
    }
    /// A pack record on operation `op` with objectives of the given kinds, each at `current` of 3.
    static std::string Pack(const std::string& id, int64_t start, int64_t end, int op,
                            const std::vector<std::string>& kinds, int current = 0, bool claimed = false) {
        // With `current` 3 an objective reads {"id":"winCampaign","x":3,"val":3,"c":false}: its
        // goal of 3 is reached, but it is not claimed. Progress and claim are set apart, so a test
        // can begin at either stage.
        std::string objectives;
        for (const auto& kind : kinds)
            objectives += std::string(objectives.empty() ? "" : ",") + R"({"id":")" + kind + R"(","x":3,"val":)" +
                          std::to_string(current) + R"(,"c":)" + (claimed ? "true" : "false") + "}";
        // The text is one member of the packs object, keyed by the pack's id, which is repeated
        // inside. A start and end of 0 make a pack without a time limit. Each record carries a
        // reward and a bonus reward, whether or not the sheet has a bonus step for that operation.
        return R"(")" + id + R"(":{"id":")" + id + R"(","st":)" + std::to_string(start) + R"(,"et":)" +
               std::to_string(end) + R"(,"op":{"i":)" + std::to_string(op) +
               R"(,"r":[{"type":"Soft","amount":500}],"bR":[{"type":"Hard","amount":10}],"o":[)" + objectives + "]}}";
    }
    // Puts the packs' members into one object with commas between them. The two closing braces end
    // that object and the reply around it.
    void Load(const std::vector<std::string>& packs) {
        std::string text = R"({"operationPacks":{)";
        for (size_t i = 0; i < packs.size(); ++i) text += (i ? "," : "") + packs[i];
        data->Load(Engine::JsonSerializer::FromText<Ref<OperationPacksDataRaw>>(text + "}}"));
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto& pack : data->GetOperations()) ids.push_back(pack->packId());
        return ids;
    }

    Ref<ServerTime> clock = New<ServerTime>();
    Ref<OperationPacksData> data = New<OperationPacksData>();
};

TEST_F(OperationPacksDataTest, APackLaysOutItsRoadFromItsSheetWithABonusStepAfterEachOperationThatHasOne) {
    Load({Pack("RookiePack", 0, 0, 1, {"winCampaign"})});
    const auto pack = data->GetOperationPack("RookiePack");
    ASSERT_TRUE(pack);
    std::vector<std::string> road;
    for (const auto& step : pack->configOperations())
        road.push_back(std::to_string(step->number()) + (step->isBonusReward() ? "b" : ""));
    // Operations 1, 3 and 5 have a bonus, so 5 operations make 5 + 3 = 8 steps, with indexes 0 to
    // 7. The index of a step is therefore not its operation's number less one: operation 3 stands
    // at index 3.
    EXPECT_EQ(road, (std::vector<std::string>{"1", "1b", "2", "3", "3b", "4", "5", "5b"}));
    EXPECT_EQ(pack->operationsCount(), 5);
    EXPECT_EQ(pack->maxConfigIndex(), 7);
    EXPECT_EQ(pack->currentConfigIndex(), 0);
    ASSERT_TRUE(pack->topReward());
    EXPECT_EQ(pack->topReward()->param(), "Penelope") << "the last step's reward is the pack's";
    EXPECT_EQ(pack->imageName(), "Textures/Remote/kelvo-operation-operation_rookiepack.png");
}

TEST_F(OperationPacksDataTest, AnOperationIsClaimableOnlyOnceEveryObjectiveIsClaimedThenOffersItsBonus) {
    // Both objectives stand at 3 of 3 and neither is claimed. That makes the operation completed
    // but not yet claimable, and each objective waiting to be claimed counts as a notification.
    Load({Pack("CampaignPack", 0, 0, 2, {"winCampaign", "consumeEnergy"}, 3)});
    const auto pack = data->GetOperationPack("CampaignPack");
    const auto operation = pack->activeOperation();
    ASSERT_EQ(operation->objectives().size(), 2u);
    EXPECT_TRUE(operation->isCompleted());
    EXPECT_EQ(operation->currentState(), Operation::State::InProgress) << "reached is not yet claimed";
    EXPECT_EQ(pack->numberOfNotifications(), 2);
    operation->objectives()[0]->Claim();
    EXPECT_EQ(operation->stars(), 1);
    // Claiming the first objective moved it to the end of the sorted list, so index 1 leads. The
    // plain list from objectives() is not the one to use for display order.
    const auto sorted = operation->GetSortedObjectives();
    EXPECT_EQ(sorted[0]->index(), 1) << "the claimable one first, the claimed last";
    sorted[0]->Claim();
    EXPECT_EQ(operation->currentState(), Operation::State::Claimable);
    // Both objectives are claimed, so the one notification left is for the operation itself.
    EXPECT_EQ(pack->numberOfNotifications(), 1);

    // The first claim turns the same operation object into its bonus, and the second claim
    // finishes it. On this pack's road index 0 is operation 1, index 1 is operation 2 and index 2
    // is operation 2's bonus, so operation 1 has no bonus step.
    operation->Claim();
    EXPECT_TRUE(operation->isBonus());
    EXPECT_EQ(operation->currentState(), Operation::State::Claimable) << "the bonus is claimable at once";
    EXPECT_EQ(pack->currentConfigIndex(), 2) << "the road stands on operation 2's bonus";
    operation->Claim();
    EXPECT_EQ(operation->currentState(), Operation::State::Claimed);
    EXPECT_FALSE(pack->isCompleted()) << "operation 2 of 5";
}

TEST_F(OperationPacksDataTest, RunningPacksListUnfinishedFirstThenTimedByEndThenByTheirRow) {
    Load({Pack("ProgressionPack", 0, 0, 1, {"winCampaign"}), Pack("CampaignPack", 0, 0, 1, {"winCampaign"}),
          Pack("RookiePack", kNow - 10, kNow + 500, 1, {"winCampaign"}),
          Pack("Spring2022", kNow - 10, kNow + 100, 1, {"winCampaign"}),
          Pack("Easter2023", kNow - 100, kNow - 1, 1, {"winCampaign"}),
          Pack("EarthDay2023", kNow + 30, kNow + 100, 1, {"winCampaign"}),
          Pack("NoSuchPack", 0, 0, 1, {"winCampaign"})});
    // Spring2022 ends in 100 seconds and RookiePack in 500, so they lead in that order. The two
    // packs without an end follow by their row in the sheet, which is why CampaignPack comes
    // before ProgressionPack although its record came second.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Spring2022", "RookiePack", "CampaignPack", "ProgressionPack"}))
        << "ended, not yet started and unknown packs are left out";
    // The nearest end of a running pack, 100, is the answer. EarthDay2023 starts in 30 seconds,
    // but that start is not counted.
    EXPECT_EQ(data->timeTillStateChange(), 100);

    // CampaignPack stands on operation 5, its last, with the objective already claimed, so the
    // operation can be claimed straight away.
    Load({Pack("CampaignPack", 0, 0, 5, {"winCampaign"}, 3, true), Pack("ProgressionPack", 0, 0, 1, {"winCampaign"})});
    data->GetOperationPack("CampaignPack")->activeOperation()->Claim();
    // The second claim takes the bonus. Only then is the pack completed, and it drops below
    // ProgressionPack despite its earlier row.
    data->GetOperationPack("CampaignPack")->activeOperation()->Claim();
    EXPECT_TRUE(data->GetOperationPack("CampaignPack")->isCompleted());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ProgressionPack", "CampaignPack"}));
    // Neither pack has an end, so there is no change to wait for, and -1 says so.
    EXPECT_EQ(data->timeTillStateChange(), -1);
}

TEST_F(OperationPacksDataTest, AnObjectiveOfAnUnknownKindTakesNoPlaceAndTheOthersKeepTheirServerIndex) {
    Load({Pack("CampaignPack", 0, 0, 1, {"noSuchKind", "winCampaign"})});
    const auto& objectives = data->GetOperationPack("CampaignPack")->activeOperation()->objectives();
    ASSERT_EQ(objectives.size(), 1u);
    // The unknown kind held place 0 in the record. The one objective left is at position 0 of the
    // list but keeps index 1, so a list position cannot stand in for index().
    EXPECT_EQ(objectives[0]->index(), 1);
}

}  // namespace OperationPacksDataTests
