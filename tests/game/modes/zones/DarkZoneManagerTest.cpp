/*
 * Drives the dark zone through its managers, with the game's tables, a wallet and a command buffer
 * around it. DarkZoneManager changes the record and sends commands, while the two selection
 * managers follow the same record and hold what the regular and the abyssal screens show. Badge,
 * headers and dialog are built over these managers and asked what they would display. Loading a
 * ladder replaces the stages and missions, so the tests look missions up by index each time
 * instead of keeping them. Stages 0 to 2 are regular and stage 3 is abyssal.
 */
#include <gtest/gtest.h>

#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/sales/SaleFixture.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/badges/DarkZoneGuiNotification.h"
#include "game/menu/header/HeaderAbyssalZoneWidget.h"
#include "game/menu/header/HeaderDarkZoneWidget.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/model/cards/EconomyFixture.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/DarkZoneCongratulationsDialog.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/login/PlayerManager.h"

namespace DarkZoneManagerTests {
using namespace Kelvo;
using Engine::Ref;

/// A running sale of 70% off the zone's renewal.
class ResetSales : public Sales::SalesManager {
public:
    static void Describe(Engine::Type<ResetSales>& type) {
        type.Name("DarkZoneManagerTests::ResetSales").Base<Sales::SalesManager>();
    }
    // Answers for the one bonus type and gives null for others, so a dialog asking for a different
    // discount would get no sale and show the full price.
    Ref<Sales::Sale> GetSale(Sales::SaleBonusType type) const override {
        return type == Sales::SaleBonusType::ResettingDiscount ? sale : nullptr;
    }
    // The 0.3 is the share of the price still to be paid, not the share taken off.
    Ref<Sales::Sale> sale =
        LiveOpsTests::MakeSale("reset-week", Sales::SaleBonusType::ResettingDiscount, 0.3f, int64_t{1} << 40);
};

/// The dark zone over the game's own tables, with a ladder of three regular stages and one abyssal stage whose
/// missions pay 100 to 200 bucks, and the selection beside it.
class DarkZoneManagerTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        zone = object->AddComponent<DarkZoneManager>();
        zone->Construct({configs}, {}, {}, {parsing}, {wallet}, {module});
        sceneObject = Engine::GameObject::Create("Scene");
        // One inactive scene is shared by the three managers, so they hear the same event bus
        // while the scene itself does not run.
        sceneObject->SetActive(false);
        const auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        zone->GameManager::Construct(scene, core->eventAggregator());
        // The returned task is dropped, as nothing here waits for it; the setup relies on the
        // subscriptions being in place when the ladder is loaded below.
        zone->InitAsync().Forget();
        selection = object->AddComponent<SelectDarkZoneManager>();
        selection->Construct({zone}, {});
        selection->GameManager::Construct(scene, core->eventAggregator());
        selection->InitAsync().Forget();
        abyssal = object->AddComponent<SelectAbyssalZoneManager>();
        abyssal->Construct({zone}, {});
        abyssal->GameManager::Construct(scene, core->eventAggregator());
        abyssal->InitAsync().Forget();
        // Loaded last, when the zone and both selections have been initialised, so they see this
        // load like one arriving from the server.
        zone->data()->Load(Ladder());
    }

    // Builds a new raw record on each call, so a test can load a second ladder with nothing won
    // and no objects shared with the first.
    static Ref<DarkZoneDataRaw> Ladder() {
        auto raw = Engine::New<DarkZoneDataRaw>();
        for (int s = 0; s < 4; ++s) {
            auto stage = Engine::New<DarkZoneStageRaw>();
            stage->leaderWeaponType = "Sniper";
            stage->teamMaxPower = 300;
            stage->isAbyssal = s == 3;
            for (int m = 0; m < 3; ++m) {
                auto mission = Engine::New<DarkZoneMissionRaw>();
                mission->missionId = 1;
                auto bucks = Engine::New<DatabaseReward>();
                bucks->type = RewardType::Soft;
                // The plain amount equals the lower bound; the payout is rolled between the two
                // bounds below, which is why tests check a range.
                bucks->amount = 100;
                bucks->minAmount = 100;
                bucks->maxAmount = 200;
                mission->rewards.push_back(bucks);
                stage->missions.push_back(mission);
            }
            raw->stages.push_back(stage);
        }
        return raw;
    }
    // Looks the mission up in the current record. After a Load the same indexes give a different
    // object, so a result kept from before would belong to the old ladder.
    Ref<DarkZoneMission> Mission(int stage, int mission) { return zone->data()->GetStage(stage)->GetMission(mission); }
    int32_t Soft() const { return wallet->data()->softCurrency(); }

    Ref<Engine::GameObject> sceneObject;
    Ref<DarkZoneManager> zone;
    Ref<SelectDarkZoneManager> selection;
    Ref<SelectAbyssalZoneManager> abyssal;
};

TEST_F(DarkZoneManagerTest, AQuickWinIsFreeOnceFinishesTheMissionAndItsRewardsAreCreditedOnce) {
    const int32_t soft = Soft();
    // The price is asked for before the win and is 0 while the free quick win is unused. Playing
    // uses it up, which the flag and the price of the next mission show below.
    zone->QuickPlayDarkZone(Mission(0, 0), zone->data()->GetQuickWinTicketPrice(*Mission(0, 0)));
    EXPECT_TRUE(Mission(0, 0)->isFinished());
    EXPECT_FALSE(zone->data()->isFirstQuickWin());
    ASSERT_EQ(zone->lastDarkZoneRewards().size(), 1u);
    // Kept before the claims, since the roll is random and the credited sum has to match this very
    // amount.
    const int32_t rolled = zone->lastDarkZoneRewards()[0]->amount();
    EXPECT_GE(rolled, 100);
    EXPECT_LE(rolled, 200);
    EXPECT_EQ(BufferedCommands(), 1u) << "the quick win goes to the server";
    zone->ClaimLastDarkZoneRewardsLocal();
    // The second claim must add nothing: the wallet grows by one roll, not two.
    zone->ClaimLastDarkZoneRewardsLocal();
    EXPECT_EQ(Soft() - soft, rolled);
    EXPECT_EQ(zone->data()->GetQuickWinTicketPrice(*Mission(0, 1)), 1) << "the next one costs the table's price";
}

TEST_F(DarkZoneManagerTest, TheNextMissionFollowsTheStageThenTheNextStageAndEndsAfterTheLadder) {
    EXPECT_EQ(zone->GetNextDarkZone(*Mission(0, 1)), Mission(0, 2));
    // The last mission of a stage leads to the first of the next, across the change of kind as
    // well; after the last abyssal mission there is null, which callers must expect.
    EXPECT_EQ(zone->GetNextDarkZone(*Mission(0, 2)), Mission(1, 0));
    EXPECT_EQ(zone->GetNextDarkZone(*Mission(2, 2)), Mission(3, 0)) << "the abyssal zone follows the ladder";
    EXPECT_EQ(zone->GetNextDarkZone(*Mission(3, 2)), nullptr);
}

TEST_F(DarkZoneManagerTest, AWinIsAnimatedOnceAndEveryLoadOfTheRecordClearsTheSelection) {
    int told = 0;
    selection->NotificationChanged.Add(selection.get(), [&told] { ++told; });
    // The event stands in for a finished match. The selection learns of the win through the bus,
    // not through a direct call, so the mission and the won flag are what it has to go on.
    auto ended = Engine::New<MissionEndedEvent>();
    ended->mission = Mission(0, 0).As<IMission>();
    ended->playerWon = true;
    core->eventAggregator()->Publish(ended);
    ASSERT_TRUE(selection->isSomethingToAnimate());
    EXPECT_EQ(selection->darkZoneOpened()->newOpenedDarkZone, Mission(0, 1));
    EXPECT_EQ(told, 1);
    selection->SetMission(Mission(1, 2));
    EXPECT_EQ(selection->currentDarkZoneStageIndex(), 1);
    // The selected mission belongs to the record being replaced, so the selection and the pending
    // animation are dropped together. Keeping them would leave the screen on a mission that is no
    // longer in the ladder.
    zone->data()->Load(Ladder());
    EXPECT_FALSE(selection->currentDarkZone());
    EXPECT_FALSE(selection->isSomethingToAnimate());
    EXPECT_EQ(told, 1) << "a load tells no badge";

    // Finishing the stage does not move the actual stage on; the first mission stays selected
    // until the reward is claimed, and then stage 1 takes over.
    for (int m = 0; m < 3; ++m) Mission(0, m)->SetCompleted();
    selection->SetActualDarkZoneStage();
    EXPECT_EQ(selection->currentDarkZone(), Mission(0, 0)) << "its reward waits to be claimed";
    zone->ClaimStageRewards(*zone->data()->GetStage(0));
    selection->SetActualDarkZoneStage();
    EXPECT_EQ(selection->currentDarkZone(), Mission(1, 0));
    // Stage 2 is locked because stage 1 has yet to be finished. Index 3 lies outside the regular
    // list and is reported as locked instead of failing.
    EXPECT_TRUE(selection->IsStageLocked(2));
    EXPECT_TRUE(selection->IsStageLocked(3)) << "only regular stages count";
}

TEST_F(DarkZoneManagerTest, TheBadgeCountsStagesToClaimOfBothKindsAndAWinToAnimate) {
    const auto badge = Engine::New<DarkZoneGuiNotification>(zone, selection, nullptr, nullptr);
    // The badge is connected before the win is published; it starts from no notifications, so what
    // it counts later comes from this test.
    badge->ConnectEvents();
    EXPECT_FALSE(badge->HasNotifications());
    auto ended = Engine::New<MissionEndedEvent>();
    ended->mission = Mission(0, 0).As<IMission>();
    ended->playerWon = true;
    core->eventAggregator()->Publish(ended);
    EXPECT_EQ(badge->GetNotifications(), 1) << "the opened mission waits for the zone screen";

    for (int s = 0; s < 3; ++s)
        for (int m = 0; m < 3; ++m) Mission(s, m)->SetCompleted();
    // Claiming the middle stage takes it out of the count. That leaves stage indexes 0, 2 and 3,
    // and with the pending animation the badge shows 3 + 1 = 4.
    zone->ClaimStageRewards(*zone->data()->GetStage(1));
    for (int m = 0; m < 3; ++m) Mission(3, m)->SetCompleted();
    EXPECT_EQ(badge->GetNotifications(), 4) << "stages 1 and 3 and the abyssal one wait, and the animation";
    zone->data()->Load(Ladder());
    EXPECT_EQ(badge->GetNotifications(), 0) << "a new ladder has nothing won";
    // Ends the badge's subscriptions while the zone and the selection it listens to are still
    // alive.
    badge->Dispose();
}

TEST_F(DarkZoneManagerTest, AClosedAbyssalZoneShowsItsFirstStageAndTellsEverySwitchAndPurchase) {
    int switched = 0, unlocked = 0;
    // Listeners are added after the ladder was loaded, so the counts start at zero and cover just
    // the calls made below.
    abyssal->StageSwitched.Add(abyssal.get(), [&switched] { ++switched; });
    abyssal->StageUnlocked.Add(abyssal.get(), [&unlocked] { ++unlocked; });
    const auto headerObject = Engine::GameObject::Create("Header");
    headerObject->SetActive(false);
    const auto header = headerObject->AddComponent<HeaderAbyssalZoneWidget>();
    header->Construct({abyssal});
    // Picks a stage although none has been opened yet, so the screen has something to show and to
    // sell.
    abyssal->SetDefaultMissionIfNotSet();
    EXPECT_EQ(abyssal->currentAbyssalZone(), Mission(3, 0)) << "closed, yet shown";
    EXPECT_FALSE(header->isStageBought()) << "the header shows the tickets that buy it";
    // A stage of the wrong kind clears the selection instead of being ignored, so the actual stage
    // has to be set again before the purchase.
    abyssal->SetZoneStage(zone->data()->GetStage(0));
    EXPECT_FALSE(abyssal->currentAbyssalZone()) << "a regular stage is not of its kind";
    abyssal->SetActualAbyssalZoneStage();
    EXPECT_EQ(abyssal->currentAbyssalZone(), Mission(3, 0));
    EXPECT_EQ(switched, 2);
    // Marks the stage bought at once and puts one command in the buffer. The header needs no
    // update call: it asks the selection for the current stage when it is queried.
    zone->PurchaseAbyssalZone(zone->data()->abyssalStages()[0]);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(zone->data()->abyssalStages()[0]->bought());
    EXPECT_TRUE(header->isStageBought()) << "then the quick-win tickets";
    EXPECT_EQ(BufferedCommands(), 1u);
}

TEST_F(DarkZoneManagerTest, AMissionEndsOnTheEndScreenOfItsStagesKind) {
    // The class name is chosen by the kind of the mission's stage, so the last regular mission
    // still ends on the ordinary screen and the change comes at stage 3.
    EXPECT_EQ(EndScreensGuiManager::GetScreenClass(Mission(0, 0).get()), "Kelvo::DarkZoneEndScreen");
    EXPECT_EQ(EndScreensGuiManager::GetScreenClass(Mission(2, 2).get()), "Kelvo::DarkZoneEndScreen");
    EXPECT_EQ(EndScreensGuiManager::GetScreenClass(Mission(3, 0).get()), "Kelvo::AbyssalZoneEndScreen");
}

TEST_F(DarkZoneManagerTest, TheWonZonesRenewalIsPricedUnderASaleAsTheServerPricesIt) {
    // A local object that hides the fixture's `object`, so the dialog can be switched on and off
    // without touching the managers. It stays inactive until both Construct calls have given the
    // dialog its collaborators.
    auto object = Engine::GameObject::Create("Congratulations");
    object->SetActive(false);
    const auto dialog = object->AddComponent<DarkZoneCongratulationsDialog>();
    dialog->GUIWindow::Construct(Engine::New<Tarnwick::Core::GUIModule>(), core->eventAggregator(), {});
    dialog->Construct(zone, {wallet}, {Engine::New<ResetSales>()}, {}, {});
    object->SetActive(true);
    ASSERT_EQ(zone->data()->resetCost(), 20);
    // 0.3f is slightly more than 0.3, about 0.30000001, so 20 times it in double is about
    // 6.0000002. Rounding that up directly would ask for 7, one more than the server's price.
    EXPECT_EQ(dialog->purchasePrice(), 6) << "30% of 20 is 6, though 0.3 x 20 lies above 6 in float";
    object->SetActive(false);
}

TEST_F(DarkZoneManagerTest, TheHeaderShowsThePacksUntilQuickWinsOpenThenTheTickets) {
    auto object = Engine::GameObject::Create("Header");
    object->SetActive(false);
    const auto header = object->AddComponent<HeaderDarkZoneWidget>();
    header->Construct({zone});
    const auto tickets = Engine::GameObject::Create("Tickets"), packs = Engine::GameObject::Create("Packs");
    // Reaches a header field by its registered name, for fields normally filled from the scene.
    // The cast is unchecked: the name must exist and the field must be a Ref to a GameObject.
    // Assigning through the result replaces the reference inside the header.
    const auto field = [&header](const char* name) {
        return static_cast<Ref<Engine::GameObject>*>(
            Engine::TypeOf<HeaderDarkZoneWidget>().FindField(name)->At(header.get()));
    };
    *field("m_QuickWinTickets") = tickets;
    *field("m_StimulationPacks") = packs;
    // Runs after both fields are set, because it switches these two objects on or off according to
    // the loaded record.
    header->Initialize();
    EXPECT_FALSE(tickets->activeSelf());
    EXPECT_TRUE(packs->activeSelf());
    auto opened = Ladder();
    opened->isQuickWinUnlocked = true;
    // Loading the record with quick wins unlocked is followed by a second Initialize, which reads
    // the flag again and swaps the two objects.
    zone->data()->Load(opened);
    header->Initialize();
    EXPECT_TRUE(tickets->activeSelf());
    EXPECT_FALSE(packs->activeSelf());
}

}  // namespace DarkZoneManagerTests
