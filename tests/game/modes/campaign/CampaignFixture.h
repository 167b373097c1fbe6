/*
 * Builds a campaign manager on small hand-written config tables, so that a test states its
 * missions in a line and gets real campaigns from them. SetUp fills the card, reward and crate
 * tables, binds the services in a container and constructs the manager, but creates no mission. A
 * test then calls UseMissions, which swaps the mission table through Replace and has the manager
 * build its campaigns from the new rows. Win writes stars straight into the manager's record, past
 * launch, play and server, and the tests read the result back from the manager and its missions.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "framework/config/ConfigurationResources.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/model/cards/EconomyFixture.h"
#include "game/model/tables/missions/DistrictCratesConfig.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/modes/campaign/CampaignManager.h"

namespace CampaignTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;
using Difficulty = CampaignMissionBase::Difficulty;

/// The campaign manager over small tables of its own: missions given as (id, world, district, display number, Hard
/// reward set, modes), the reward sets "reward1" (an item card) and "reward2" (hero cards), the first-win set
/// "reward1FW" (hero cards), and a card table of one hero and one item.
class CampaignTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        UseCards({{"Frost", "Hero", "false", ""}, {"IronCapsuleElectric", "Item", "false", ""}});
        Receive(R"({"cards":{"cards":{}}})");
        // The soft range bounds what a rolled win may pay: one win of reward1 gives 10 to 20, so
        // three give 30 to 60. The first-win set has a range of 0 to 0 and thus adds only its
        // card.
        Replace<RewardSets>("RewardSets", {"id", "softMin", "softMax", "cardRewards", "heroXp", "playerXp"},
                            {{"reward1", "10", "20", R"({"IronCapsuleElectric":[1]})", "5", "5"},
                             {"reward2", "10", "20", R"({"Frost":[0,0,1]})", "5", "5"},
                             {"reward1FW", "0", "0", R"({"Frost":[0,1]})", "0", "0"}});
        Replace<DistrictCratesConfig>("DistrictCratesConfig", {"Id", "World", "District", "RewardNormal", "RewardHard"},
                                      {{"W1D1", "1", "1", R"([{"type":8,"amount":3,"param":""}])",
                                        R"([{"type":4,"amount":10,"param":"Frost"}])"}});
        container = Engine::Container::project().CreateChild();
        for (const Ref<Engine::Object>& service :
             {configs.As<Engine::Object>(), parsing.As<Engine::Object>(), energy.As<Engine::Object>()})
            container->Bind(service);
        manager = object->AddComponent<CampaignManager>();
        // The empty arguments leave the player manager and the later services unset, which is
        // enough for tests of the model. CampaignPlayTest calls Construct on this same manager
        // again with the full list.
        manager->Construct({container}, {configs}, {parsing}, {}, {});
    }

    // Swaps the whole content of a config table. Values are matched to the header by position, so
    // a row has to list them in header order.
    template <class T>
    void Replace(const std::string& name, std::vector<std::string> header,
                 const std::vector<std::vector<std::string>>& rows) {
        // The second line of a sheet is skipped, as the sheets that the server sends carry one there.
        Tarnwick::Core::SheetData sheet{{header.begin(), header.end()}, {}};
        for (const auto& row : rows) sheet.push_back({row.begin(), row.end()});
        auto table = configs->GetConfig<T>(name);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(table);
        table->rows.clear();
        table->ReplaceRows(Tarnwick::Core::ConfigurationResources::ColumnMaps(sheet));
        // Look-ups go through the index, so it has to be rebuilt once the new rows are in.
        table->RebuildIndex();
    }

    // An aggregate, so a test may leave off the tail: {1, 1, 1, 1} is a Campaign mission with the
    // Hard set reward1. To give modes, the Hard set has to be written out before it.
    struct Mission {
        int id, world, district, display;
        std::string hardSet = "reward1";
        std::string modes = "Campaign";
    };
    /// Every mission has Normal factors 1.5 and Hard factors 3, a Kinetic Normal mix and a Toxic Hard one.
    void UseMissions(const std::vector<Mission>& missions) {
        // The Hard mix is half Toxic and half Nuclear. Types left empty with probability 0 make no
        // entry, so a mission ends up with one enemy type in Normal and two in Hard.
        std::vector<std::vector<std::string>> rows;
        for (const Mission& m : missions)
            rows.push_back({std::to_string(m.id),
                            std::to_string(m.world),
                            std::to_string(m.district),
                            std::to_string(m.display),
                            std::to_string(m.display),
                            m.modes,
                            "Assault",
                            "15",
                            "1",
                            "1.5",
                            "3",
                            "1.5",
                            "3",
                            "Kinetic",
                            "1",
                            "Toxic",
                            "0.5",
                            "Nuclear",
                            "0.5",
                            "",
                            "0",
                            "",
                            "0",
                            "reward1",
                            m.hardSet,
                            "reward1",
                            "reward1FW",
                            "4"});
        // These names stand in the same order as the values pushed above. Move or add a column in
        // one list and the other has to follow, or the values land under wrong names.
        Replace<MissionsConfig>("MissionsConfig",
                                {"missionId",
                                 "world",
                                 "district",
                                 "mission",
                                 "displayNumber",
                                 "modesAllowed",
                                 "heroType",
                                 "wingmanType",
                                 "tierRequirement",
                                 "damage",
                                 "damageHard",
                                 "health",
                                 "healthHard",
                                 "enemy1Type",
                                 "enemy1Probability",
                                 "enemy1TypeHard",
                                 "enemy1ProbabilityHard",
                                 "enemy2TypeHard",
                                 "enemy2ProbabilityHard",
                                 "enemy3TypeHard",
                                 "enemy3ProbabilityHard",
                                 "enemy2Type",
                                 "enemy2Probability",
                                 "rewardSet",
                                 "hardmodeRewardSet",
                                 "firstWinRewardSet",
                                 "firstWinHardmodeRewardSet",
                                 "energyCost"},
                                rows);
        manager->CreateCampaigns();
    }
    /// Stars of a mission in a difficulty, as a play would merge them.
    void Win(int missionId, std::vector<int32_t> stars, Difficulty difficulty = Difficulty::Normal) {
        // Each entry is the star of one challenge, 1 for earned: {1, 1, 0} makes two stars.
        manager->data()->SetChallenges(missionId, stars, difficulty);
    }

    Ref<Engine::Container> container;
    Ref<CampaignManager> manager;
};

}  // namespace CampaignTests
