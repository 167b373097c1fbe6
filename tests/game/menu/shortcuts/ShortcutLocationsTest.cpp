/*
 * Checks which places a card's shortcut lists, in what order, and how a search for a card guards
 * the player's campaign selection. The fixture builds a campaign manager, a selection manager and
 * the shortcut manager on one inactive scene object and fills the card, reward and mission tables.
 * The tests then ask the shortcut manager for locations and compare their sorting numbers, which
 * carry difficulty, position and lock state in a single integer. The last test changes the shared
 * selection between searches, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "../../modes/campaign/CampaignFixture.h"
#include "framework/core/scenes/Scene.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/shortcuts/locations/CampaignShortcutLocation.h"
#include "game/menu/shortcuts/locations/CatalystLabShortcutLocation.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace CampaignTests {

using Kelvo::CampaignShortcutLocation;
using Kelvo::ShortcutLocation;
using Kelvo::ShortcutLocationManager;

/// The places of a card over a campaign of six missions in two worlds, of which only the first is open. The Normal
/// rewards of every mission give "IronCapsuleElectric"; the Hard rewards of missions 1 to 5 give "GoldCapsuleElectric".
class ShortcutLocationsTest : public CampaignTest {
protected:
    // The base fixture comes first because it supplies the manager, core and container used here.
    // The selection manager has to be constructed and initialised before the shortcut manager,
    // which receives it at the end. The components are wired by hand on an object that is already
    // inactive when they are added.
    void SetUp() override {
        CampaignTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        manager->GameManager::Construct(scene, core->eventAggregator());
        select = sceneObject->AddComponent<Kelvo::SelectCampaignManager>();
        select->Construct({container}, {manager});
        select->GameManager::Construct(scene, core->eventAggregator());
        ASSERT_TRUE(select->InitAsync().IsDone());
        UseCards({{"IronCapsuleElectric", "Item", "false", ""},
                  {"GoldCapsuleElectric", "Item", "false", ""},
                  {"CatalystTier1Kinetic", "Catalyst", "false", ""},
                  {"CatalystTier2Kinetic", "Catalyst", "false", ""}});
        Receive(R"({"cards":{}})");
        Replace<Kelvo::RewardSets>("RewardSets", {"id", "softMin", "softMax", "cardRewards"},
                                   {{"reward1", "10", "20", R"({"IronCapsuleElectric":[1]})"},
                                    {"hardA", "10", "20", R"({"GoldCapsuleElectric":[1]})"}});
        std::vector<Mission> missions{{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3},
                                      {4, 1, 2, 4}, {5, 2, 1, 1}, {6, 2, 2, 2}};
        // Indexes 0 to 4 are missions 1 to 5, so mission 6 keeps its default Hard set and is no
        // source of the gold capsule.
        for (size_t i = 0; i < 5; ++i) missions[i].hardSet = "hardA";
        UseMissions(missions);
        shortcuts = sceneObject->AddComponent<ShortcutLocationManager>();
        shortcuts->Construct(manager, inventory, {}, {}, select);
    }
    void TearDown() override {
        // Undoes the deactivation made in SetUp while the base fixture's services still exist.
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }
    // Keeps the order of the locations, so a comparison with the result checks the ranking as well
    // as the choice of places.
    static std::vector<int32_t> Numbers(const std::vector<Ref<ShortcutLocation>>& locations) {
        std::vector<int32_t> numbers;
        for (const auto& location : locations) numbers.push_back(location->sortingNumber());
        return numbers;
    }

    Ref<Engine::GameObject> sceneObject;
    Ref<Kelvo::SelectCampaignManager> select;
    Ref<ShortcutLocationManager> shortcuts;
};

TEST_F(ShortcutLocationsTest, MissionsSortByDifficultyWorldDistrictAndNumberWithLockedOnesFar) {
    const auto fourth = manager->GetCampaign(4);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(CampaignShortcutLocation::SortingNumberOf(*fourth, Difficulty::Normal, false), 10504);
    // Hard adds 20 to the Normal number of the same mission, 10504 + 20, so a mission's two sides
    // stay close together in the ranking.
    EXPECT_EQ(CampaignShortcutLocation::SortingNumberOf(*fourth, Difficulty::Hard, false), 10524);
    // A lock adds 300000, far more than world, district and number contribute here, so a locked
    // mission sorts behind the open ones.
    EXPECT_EQ(CampaignShortcutLocation::SortingNumberOf(*fourth, Difficulty::Hard, true), 310524);
}

TEST_F(ShortcutLocationsTest, OpenMissionsComeFirstFollowedByTwoLockedOnesOrThreeWithoutAnyOpen) {
    // Mission 1 Normal is open; its Hard side and mission 2 are the first locked ones in campaign order.
    const auto withOpen = shortcuts->FindShortcutLocations("IronCapsuleElectric");
    // All six missions give this card on Normal. Mission 1 is open and gives 10301; missions 2 and
    // 3 follow with the lock's 300000 added, and missions 4 to 6 are cut by the limit of two
    // locked places.
    EXPECT_EQ(Numbers(withOpen), (std::vector<int32_t>{10301, 310302, 310303}));
    ASSERT_FALSE(withOpen.empty());
    const auto first = withOpen[0].As<CampaignShortcutLocation>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->showClick());
    EXPECT_FALSE(first->showLock());
    EXPECT_FALSE(first->hasAmountText());
    const auto locked = withOpen[1].As<CampaignShortcutLocation>();
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->showLock());

    // Five locked Hard missions give the first three.
    EXPECT_EQ(Numbers(shortcuts->FindShortcutLocations("GoldCapsuleElectric")),
              (std::vector<int32_t>{310321, 310322, 310323}));
    EXPECT_TRUE(shortcuts->FindShortcutLocations("").empty());
    // A card that no reward set names gives an empty list, not an error.
    EXPECT_TRUE(shortcuts->FindShortcutLocations("NowhereCard").empty());
}

TEST_F(ShortcutLocationsTest, TheCatalystLabLeadsForCatalystsAboveTheFirstTier) {
    // No reward set gives either catalyst, so the campaign adds no places and the lab alone
    // decides the result: nothing for tier 1, one place for tier 2.
    EXPECT_TRUE(shortcuts->FindShortcutLocations("CatalystTier1Kinetic").empty());
    const auto locations = shortcuts->FindShortcutLocations("CatalystTier2Kinetic");
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_TRUE(locations[0].Is<Kelvo::CatalystLabShortcutLocation>());
    EXPECT_EQ(locations[0]->sortingNumber(), ShortcutLocation::CATALYST_LAB);
}

TEST_F(ShortcutLocationsTest, ASearchKeepsTheFirstSavedSelectionAndPutsItBackOnceWhenItEnds) {
    select->SelectCampaign(manager->GetCampaign(1), false);
    manager->SetDifficulty(Difficulty::Normal);
    EXPECT_FALSE(shortcuts->isSearchingForSomething());
    // Ending without a running search must be harmless, as no selection has been saved yet.
    shortcuts->SetSearchingForNothing();

    // The first search saves mission 1 on Normal, the state that has to come back at the end.
    shortcuts->SetSearchingForHeroCard("card_Nolan", {});
    // A campaign shortcut selects another mission and difficulty on the way.
    manager->SetDifficulty(Difficulty::Hard);
    select->SelectCampaign(manager->GetCampaign(2), false);
    // A second search replaces the target but not the saved selection. Saving again here would
    // store mission 2 on Hard, and the checks after the end would fail.
    shortcuts->SetSearchingForItemCard("IronCapsuleElectric", {}, {});
    ASSERT_TRUE(shortcuts->isSearchingForSomething());
    EXPECT_TRUE(shortcuts->searchForItem().Is<Kelvo::SearchForItemCard>());
    EXPECT_EQ(shortcuts->searchForItem()->id(), "IronCapsuleElectric");
    select->SelectCampaign(manager->GetCampaign(3), false);

    // Ending restores difficulty and mission together, although the selection has since moved
    // through mission 2 to mission 3.
    shortcuts->SetSearchingForNothing();
    EXPECT_FALSE(shortcuts->isSearchingForSomething());
    EXPECT_EQ(manager->difficulty(), Difficulty::Normal);
    ASSERT_TRUE(select->currentCampaign());
    EXPECT_EQ(select->currentCampaign()->missionId(), 1);

    // Ending again changes nothing.
    select->SelectCampaign(manager->GetCampaign(2), false);
    shortcuts->SetSearchingForNothing();
    // The saved selection was used up by the first ending. If it were kept, this call would pull
    // the player back to mission 1.
    EXPECT_EQ(select->currentCampaign()->missionId(), 2);
}

}  // namespace CampaignTests
