/*
 * Publishes crate purchases and checks how far the two crate-opening objectives advance. Each case
 * makes new objectives on the fixture's event bus and configurations, posts a crate id and reads
 * both counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../start/settings/DeviceRecordsFixture.h"
#include "game/model/objectives/ObjectiveFixture.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/server/crates/CrateActions.h"

namespace CrateObjectivesTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// The crate kinds over the shipped "CrateShopConfig": row 2 sells ten hero crates, row 6 one event crate.
class CrateObjectivesTest : public StartTests::DeviceRecordsTest {
protected:
    // The target of 100 lies far above the crates of each purchase tested, so no count is cut off
    // by completion.
    Ref<Objective> Make(const std::string& id) {
        auto services = New<Engine::Container>();
        services->Bind(events);
        services->Bind(New<GameRewardParsing>());
        services->Bind(configurations);
        return ObjectiveFixture::Make(services, id, 100, "");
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
    // An id without a row, such as 999, still counts as one crate, but not as an event crate.
    for (const Case& c : {Case{"2", 10, 0}, Case{"6", 1, 1}, Case{"999", 1, 0}}) {
        const auto crates = Make("openCrates");
        const auto eventCrates = Make("openEventCrates");
        Buy(c.crateId);
        EXPECT_EQ(crates->current(), c.crates) << "crate " << c.crateId;
        EXPECT_EQ(eventCrates->current(), c.eventCrates) << "crate " << c.crateId;
        // Disposing ends the listening, so the next case's purchase reaches only its own
        // objectives.
        crates->Dispose();
        eventCrates->Dispose();
    }
}

}  // namespace CrateObjectivesTests
