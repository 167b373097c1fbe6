/*
 * Exercises the dark-zone record by itself, without managers, wallet or server. Ladder makes raw
 * stages, Load turns them into stages and missions, and the tests then finish missions, claim
 * stages or buy refreshes and watch which stage is current. Regular and abyssal stages share one
 * index range in the record but are also listed and numbered apart. The fixture listens for the
 * refresh event, so a test can count how often the ladder was rebuilt.
 */
#include <gtest/gtest.h>

#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"

namespace {
using namespace Kelvo;

/// A record of `stages` stages of three missions; the ones listed in `abyssal` are abyssal.
Engine::Ref<DarkZoneDataRaw> Ladder(int stages, std::initializer_list<int> abyssal = {}) {
    auto raw = Engine::New<DarkZoneDataRaw>();
    for (int s = 0; s < stages; ++s) {
        auto stage = Engine::New<DarkZoneStageRaw>();
        stage->leaderWeaponType = "Sniper";
        // `abyssal` holds zero-based stage indexes, so Ladder(3, {2}) gives two regular stages
        // followed by one abyssal.
        stage->isAbyssal = std::find(abyssal.begin(), abyssal.end(), s) != abyssal.end();
        for (int m = 0; m < 3; ++m) stage->missions.push_back(Engine::New<DarkZoneMissionRaw>());
        raw->stages.push_back(stage);
    }
    return raw;
}

class DarkZoneDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = Engine::New<DarkZoneMissionServices>();
        // The services point back to the data, so a mission can reach the record it belongs to.
        // Setup passes them in before the first Load, which creates the missions that use them.
        services->data = data;
        DarkZoneData::Collaborators collaborators;
        collaborators.services = services;
        data->Setup(collaborators);
        // Subscribed before a test loads a record, so the first Load is already counted as one
        // refresh.
        data->DarkZoneRefreshed.Add(this, &DarkZoneDataTest::OnRefreshed);
    }
    void TearDown() override { data->DarkZoneRefreshed.RemoveAll(this); }
    void OnRefreshed() { ++refreshes; }
    // Completes a mission directly, as a win would; it claims nothing, so a finished stage still
    // waits for ClaimStage.
    void Finish(int stage, int mission) { data->GetStage(stage)->GetMission(mission)->SetCompleted(); }

    Engine::Ref<DarkZoneData> data = Engine::New<DarkZoneData>();
    int refreshes = 0;
};

TEST_F(DarkZoneDataTest, AnEmptyRecordHasNoStagesButStillTellsItsRebuild) {
    data->Load(Engine::New<DarkZoneDataRaw>());
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(data->currentStage());
    EXPECT_FALSE(data->GetStage(0));
    EXPECT_FALSE(data->isCompleted());
    EXPECT_EQ(data->GetMissionServerData(0, 0), nullptr);
}

TEST_F(DarkZoneDataTest, MissionsOpenOneAfterAnotherAcrossStagesAndKeysMakeAClaimableStage) {
    data->Load(Ladder(3, {2}));
    ASSERT_EQ(data->regularStages().size(), 2u);
    ASSERT_EQ(data->abyssalStages().size(), 1u);
    EXPECT_EQ(data->abyssalStages()[0]->guiStageNumber(), 1) << "abyssal stages count from 1 again";
    const auto first = data->GetStage(0);
    EXPECT_FALSE(first->GetMission(0)->isLocked());
    EXPECT_TRUE(first->GetMission(1)->isLocked());
    EXPECT_EQ(data->GetStage(1)->GetStageState(), DarkZoneStageBase::StageState::Locked);
    // Each completed mission yields one key, and three keys make the stage claimable. Completing
    // it is not enough to move on: the current stage stays put until the claim.
    for (int m = 0; m < 3; ++m) Finish(0, m);
    EXPECT_EQ(first->completedKeys(), 3);
    EXPECT_TRUE(first->isClaimable());
    EXPECT_EQ(data->currentStage(), first) << "its reward waits";
    data->ClaimStage(*first);
    EXPECT_EQ(data->currentStage(), data->GetStage(1));
    EXPECT_EQ(data->GetStage(1)->GetStageState(), DarkZoneStageBase::StageState::Opened);
    for (int m = 0; m < 3; ++m) Finish(1, m);
    data->ClaimStage(*data->GetStage(1));
    EXPECT_FALSE(data->GetStage(2)->isLocked()) << "the abyssal stage opens after the last regular one";
    // The abyssal stage is already unlocked here, but the current stage stays on the last regular
    // one, so being open and being current are separate conditions.
    EXPECT_EQ(data->currentStage(), data->GetStage(1)) << "until the abyssal zone was seen";
    // Index 7 in a stage of three missions is cut down to 2. Stage indexes differ: an empty record
    // gives null for stage 0.
    EXPECT_EQ(first->GetMission(7), first->GetLastMission()) << "indexes are clamped";
}

TEST_F(DarkZoneDataTest, ARefreshEmptiesTheLadderUntilTheReplyAndCountsItself) {
    data->Load(Ladder(2));
    // Empties the stages at once, so callers must cope with a record that has none. The refresh
    // count reaches 2: one for the Load, one for this.
    data->BuyRefreshLocally();
    EXPECT_EQ(data->resetsPurchased(), 1);
    EXPECT_TRUE(data->allStages().empty());
    EXPECT_FALSE(data->isAbyssalLoaded());
    EXPECT_EQ(refreshes, 2);
}

TEST_F(DarkZoneDataTest, TheFirstQuickWinIsFreeAndMissionNamesTellTheirKind) {
    data->Load(Ladder(4, {3}));
    const auto mission = data->GetStage(2)->GetMission(1);
    EXPECT_EQ(data->GetQuickWinTicketPrice(*mission), 0);
    data->UseFirstQuickWin();
    EXPECT_EQ(data->GetQuickWinTicketPrice(*mission), 1) << "no table: one ticket";
    // Names count from 1, so stage index 2 and mission index 1 read S:3 M:2. Stage index 3 is the
    // first of its kind and starts again at S:1 under the AZ prefix.
    EXPECT_EQ(mission->missionDebugName(), "DZ S:3 M:2");
    EXPECT_EQ(data->GetStage(3)->GetMission(0)->missionDebugName(), "AZ S:1 M:1");
}

}  // namespace

TEST_F(DarkZoneDataTest, EveryStoreRestockCountsAtOnceAndAnAdOneAlsoCountsAsTheDaysAd) {
    data->Load(Ladder(1));
    // The daily allowance is read, not written out, so the test checks the change and does not
    // depend on the number itself.
    const int32_t ads = data->storeRestocksWithAdRemaining();
    data->BuyStoreRestock(0);
    EXPECT_EQ(data->restocksDoneCount(), 1);
    EXPECT_EQ(data->storeRestocksWithAdRemaining(), ads);
    data->RestockWithAd();
    EXPECT_EQ(data->restocksDoneCount(), 2);
    EXPECT_EQ(data->storeRestocksWithAdRemaining(), ads - 1);
    EXPECT_TRUE(data->storeItems().empty());
    // Without the ads' service no restock is offered for an ad.
    EXPECT_FALSE(data->canRestockWithAdv());
}
