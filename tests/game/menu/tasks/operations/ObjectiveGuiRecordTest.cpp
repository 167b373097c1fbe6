/*
 * Runs an objective record against real objectives parsed from JSON and looks at the two things it
 * fills: the reward cards in a pooled grid and the progress text. The fixture wires record, grid
 * and card pool together, ObjectiveAt makes an objective with a chosen progress, and each test
 * passes such objectives to Initialize. One record is initialised several times within a test, so
 * leftovers of the earlier objective would show.
 */
#include "game/menu/tasks/operations/ObjectiveGuiRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "../TaskCardFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace ObjectiveGuiRecordTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

class Owner : public Engine::Object, public IObjectiveOwner {
public:
    // The objective needs an owner with an id; the tests check nothing that depends on its value.
    std::string id() const override { return "1"; }
};

/// An objective record with its reward strip: a scroll view over a pooled grid and a pool of plain cards.
class ObjectiveGuiRecordTest : public TaskCardTests::TaskCardTest {
protected:
    void SetUp() override {
        TaskCardTest::SetUp();
        const auto pool = PoolOf<RewardCardGui>();
        holder = Engine::GameObject::Create("Objective");
        holder->AddComponent<Engine::RectTransform>()->SetSizeDelta({940, 150});
        record = holder->AddComponent<ObjectiveGuiRecord>();
        grid = PooledGridIn(*holder);
        // Three cards of this width take 3 x 118 = 354 of the 940 set above, before any spacing,
        // so the largest reward list of these tests fits in one row.
        grid->SetRecordWidth(118);
        Put(*record, "m_PooledGrid", grid);
        // The grid is put into its field before Construct hands over the card pool, so the record
        // has both by the time a test calls Initialize.
        record->Construct({}, {pool});
    }
    /// An objective at `current` of 5 that gives the rewards written as their records.
    static Ref<Objective> ObjectiveAt(int32_t current, const std::string& rewards) {
        // The parser gets a fresh wallet, card inventory and energy manager on each call, so
        // objectives share no state with each other.
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        auto objective = New<Objective>();
        objective->Construct(parsing, New<Tarnwick::Core::EventAggregator>(), nullptr, {});
        // The goal is fixed at 5 and the rewards are spliced in unquoted, so they must be a valid
        // JSON array. ObjectiveAt(2, "[]") parses {"x":5,"val":2,"y":"","r":[]}.
        objective->Init(Engine::JsonSerializer::FromText<Ref<ObjectiveDataRaw>>(
                            R"({"x":5,"val":)" + std::to_string(current) + R"(,"y":"","r":)" + rewards + "}"),
                        New<Owner>(), nullptr, 0);
        return objective;
    }

    Ref<Engine::GameObject> holder;
    Ref<ObjectiveGuiRecord> record;
    Ref<Tarnwick::Core::GUIPooledGrid> grid;
};

TEST_F(ObjectiveGuiRecordTest, EveryRewardOfTheObjectiveHasItsCardAndTheCardsGoBackWhenHidden) {
    const auto objective =
        ObjectiveAt(2, R"([{"type":"Hard","amount":20},{"type":"Energy","amount":10},{"type":"Soft","amount":500}])");
    // Stops here if the parser did not yield three rewards, so that a wrong card count below
    // points to the record and not to the JSON.
    ASSERT_EQ(objective->rewards().size(), 3u);
    record->Initialize(objective, false, [](Ref<Objective>) {});
    EXPECT_EQ(grid->GetActiveRecords<RewardCardGui>().size(), 3u) << "every reward, not only the first";

    // The record is not hidden in between. If Initialize only added cards, the grid would now hold
    // 3 + 1 = 4.
    record->Initialize(ObjectiveAt(5, R"([{"type":"Hard","amount":20}])"), false, [](Ref<Objective>) {});
    EXPECT_EQ(grid->GetActiveRecords<RewardCardGui>().size(), 1u) << "a new objective replaces the cards";

    record->BeforeHide();
    EXPECT_TRUE(grid->GetActiveRecords<RewardCardGui>().empty()) << "the cards go back to their pool";
}

TEST_F(ObjectiveGuiRecordTest, TheBarCountsInAzureAsTheDailyTasksDoAndAskForTheClaimOnceReached) {
    const auto count = Engine::GameObject::Create("Count");
    const auto text = count->AddComponent<Engine::Text>();
    // The fixture leaves this field unset, so the reward test above runs Initialize on a record
    // without a progress text.
    Put(*record, "m_ProgressText", text);
    // Below the goal only the current count is coloured, and a count of 0 is written out like any
    // other. At 5 of 5 the claim text replaces the counter, so reaching the goal exactly is
    // enough.
    const struct {
        int32_t current;
        std::string shown;
    } cases[] = {
        {0, "<color=" + KelvoColors::azureString() + ">0</color> / 5"},
        {2, "<color=" + KelvoColors::azureString() + ">2</color> / 5"},
        {5, "ID_ClaimRewards"},
    };
    for (const auto& c : cases) {
        // An empty reward list keeps the cards out of this test.
        record->Initialize(ObjectiveAt(c.current, "[]"), false, [](Ref<Objective>) {});
        EXPECT_EQ(text->text(), c.shown) << c.current;
    }
}

}  // namespace ObjectiveGuiRecordTests
