#include <gtest/gtest.h>

#include <string>

#include "../../start/settings/DeviceRecordsFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/objectives/ObjectiveSeams.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/server/crates/CrateActions.h"

namespace CrateObjectivesTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// Takes what the objectives hand over at once, as the operation packs' manager does.
class ApplyingManager : public Engine::Object, public IObjectiveManager {
public:
    void ObjectiveClaim(const Ref<Objective>& objective) override { objective->ClaimLocally(); }
    void ObjectiveIncrement(const Ref<Objective>& objective, int32_t value) override {
        objective->IncrementLocally(value);
    }
};

class Owner : public Engine::Object, public IObjectiveOwner {
public:
    std::string id() const override { return "1"; }
};

/// The crate kinds over the shipped "CrateShopConfig": row 2 sells ten hero crates, row 6 one event crate.
class CrateObjectivesTest : public StartTests::DeviceRecordsTest {
protected:
    Ref<Objective> Make(const std::string& id) {
        auto container = New<Engine::Container>();
        container->Bind(events);
        container->BindAs<IObjectiveManager>(New<ApplyingManager>());
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        container->Bind(parsing);
        container->Bind(configurations);
        auto objective = New<ObjectiveFactory>(container)->Create(id);
        objective->Init(Engine::JsonSerializer::FromText<Ref<ObjectiveDataRaw>>(R"({"x":100,"val":0,"y":"","r":[]})"),
                        New<Owner>(), nullptr, 0);
        return objective;
    }
    void Buy(const char* crateId) {
        auto bought = New<BuyCrateAction>();
        bought->postData["crateId"] = crateId;
        events->Publish(bought);
    }
};

TEST_F(CrateObjectivesTest, APurchaseCountsItsRowsCratesAndOnlyEventCratesCountForTheEventKind) {
    struct Case {
        const char* crateId;
        int32_t crates;
        int32_t eventCrates;
    };
    for (const Case& c : {Case{"2", 10, 0}, Case{"6", 1, 1}, Case{"999", 1, 0}}) {
        const auto crates = Make("openCrates");
        const auto eventCrates = Make("openEventCrates");
        Buy(c.crateId);
        EXPECT_EQ(crates->current(), c.crates) << "crate " << c.crateId;
        EXPECT_EQ(eventCrates->current(), c.eventCrates) << "crate " << c.crateId;
        crates->Dispose();
        eventCrates->Dispose();
    }
}

}  // namespace CrateObjectivesTests
