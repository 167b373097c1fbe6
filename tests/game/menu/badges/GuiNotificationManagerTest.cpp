/*
 * Tests the manager that holds the menu's badges and tells listeners when one may have changed.
 * The fixture joins it to card, unlock and tutorial components and writes down each update it
 * raises. A published player-data reply connects the badges to their sources, so the tests raise a
 * source's event and look at what arrived in the list. Before the first reply a change in the
 * cards raises nothing, and after disposal the sources are no longer heard.
 */
#include <gtest/gtest.h>

#include "framework/core/scenes/Scene.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/HelpShiftGuiNotification.h"
#include "game/menu/badges/HeroesGuiNotification.h"
#include "game/menu/badges/InboxGuiNotification.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/support/HelpShiftManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace MenuTests {

// The probe is defined in a header, so its registration stands in a source file, where including
// that header elsewhere does not repeat it.
KELVO_REGISTER(PlayerDataProbe);

using namespace Kelvo;

/// A badge the manager does not hold.
class StrayGuiNotification : public GuiNotificationOff {};

class GuiNotificationManagerTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        cards = Engine::GameObject::Create("Cards")->AddComponent<CardInventory>();
        unlocks = Engine::GameObject::Create("Unlocks")->AddComponent<GameModesUnlockManager>();
        // The base class must be named, because the derived class has its own Construct with other
        // arguments, which hides this one.
        unlocks->GameManager::Construct(SleepingScene(), aggregator);
        unlocks->Construct({}, {}, {});
        // Start-up must finish without waiting for a frame, since none is run here; the manager is
        // then built over unlocks that are ready.
        ASSERT_TRUE(unlocks->InitAsync().IsDone());
        manager = Engine::GameObject::Create("Badges")->AddComponent<GuiNotificationManager>();
        manager->GameManager::Construct(SleepingScene(), aggregator);
        tutorials = Engine::GameObject::Create("Tutorials")->AddComponent<TutorialManager>();
        // The empty arguments are services that these tests do without. Cards, unlocks and
        // tutorials are the sources whose changes they raise.
        manager->Construct({}, Engine::Optional<Engine::Ref<CardInventory>>{cards},
                           Engine::Optional<Engine::Ref<GameModesUnlockManager>>{unlocks}, {},
                           Engine::Optional<Engine::Ref<TutorialManager>>{tutorials});
        ASSERT_TRUE(manager->InitAsync().IsDone());
        // Connected after start-up, so the list holds only what a test itself sets off.
        manager->UpdateNotification.Add(
            this, [this](Engine::Ref<GuiNotification> notification) { updates.push_back(notification); });
    }
    void TearDown() override {
        // Goes before the unlocks it listens to. One test has already disposed of the manager by
        // then, so a second call must do no harm.
        manager->Dispose();
        unlocks->Dispose();
        ChromeTest::TearDown();
    }
    Engine::Ref<CardInventory> cards;
    Engine::Ref<GameModesUnlockManager> unlocks;
    Engine::Ref<GuiNotificationManager> manager;
    Engine::Ref<TutorialManager> tutorials;
    // Updates in the order they were raised. A null entry names no single badge and means that any
    // of them may have changed.
    std::vector<Engine::Ref<GuiNotification>> updates;
};

TEST_F(GuiNotificationManagerTest, HoldsTwentyEightKindsAndAnswersForClassesAndLists) {
    ASSERT_EQ(manager->notifications().size(), 28u);
    // The kinds keep a fixed order, so a badge put in before this one would move it from index 20.
    EXPECT_TRUE(dynamic_cast<HeroesGuiNotification*>(manager->notifications()[20].get()));
    // A null class and an empty list are answered with no, or with 0, instead of failing.
    EXPECT_FALSE(manager->HasNotification(nullptr));
    EXPECT_EQ(manager->GetNotification(nullptr), 0);
    EXPECT_FALSE(manager->HasNotificationList({}));
    EXPECT_FALSE(manager->HasOtherNotification({}));
    EXPECT_FALSE(manager->HasNotification<ArenaGuiNotification>());

    manager->UpdatedType<InboxGuiNotification>();
    manager->UpdatedType<StrayGuiNotification>();
    ASSERT_EQ(updates.size(), 1u) << "a class outside the kinds raises nothing";
    EXPECT_TRUE(dynamic_cast<InboxGuiNotification*>(updates[0].get()));
}

TEST_F(GuiNotificationManagerTest, TheSupportBadgeTellsItsCountOnConnectionAndStaysOffDuringTheTutorials) {
    auto support = Engine::GameObject::Create("Support")->AddComponent<HelpShift::HelpShiftManager>();
    // Made by the test and not taken from the manager, yet it reports through the manager's event,
    // which is how it reaches the list.
    auto badge = Engine::New<HelpShiftGuiNotification>(support, tutorials, manager);
    badge->ConnectEvents();
    ASSERT_EQ(updates.size(), 1u) << "the count as it stands is told at once";
    EXPECT_EQ(updates[0], badge.As<GuiNotification>());
    EXPECT_FALSE(tutorials->allTutorialsComplete());
    EXPECT_EQ(badge->GetNotifications(), 0);
    // Changes are still passed on while the unfinished tutorials hold the badge at 0.
    support->UnreadMessagesChanged.Raise();
    EXPECT_EQ(updates.size(), 2u);
    badge->Dispose();
    support->UnreadMessagesChanged.Raise();
    EXPECT_EQ(updates.size(), 2u) << "nothing after disposal";
}

TEST_F(GuiNotificationManagerTest, EveryReplyConnectsAfreshSoAChangeIsToldOnceAndNothingAfterDisposal) {
    cards->data()->InventoryChanged.Raise();
    EXPECT_TRUE(updates.empty()) << "not connected before the first player data";

    aggregator->Publish(Engine::New<PlayerDataProbe>());
    // The second reply has to replace the connections of the first; if both stayed, the single
    // change below would be told twice.
    aggregator->Publish(Engine::New<PlayerDataProbe>());
    cards->data()->InventoryChanged.Raise();
    ASSERT_EQ(updates.size(), 1u) << "a second reply must not pile up a second connection";
    EXPECT_TRUE(dynamic_cast<HeroesGuiNotification*>(updates[0].get()));
    // A recorded mode unlock may change any badge; the Hard one lights the campaign's until its map is shown.
    EXPECT_FALSE(manager->HasNotification<CampaignGuiNotification>());
    unlocks->data()->AddUnlock(GameModesGui::GameMode::HardMode);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_FALSE(updates[1]);
    EXPECT_TRUE(manager->HasNotification<CampaignGuiNotification>());
    // The same question asked by run-time type gives a count, here 1 for the one unseen unlock.
    EXPECT_EQ(manager->GetNotification(&typeid(CampaignGuiNotification)), 1);
    EXPECT_FALSE(manager->HasNotification<DistrictGuiNotification>()) << "no districts yet";
    tutorials->TutorialEnded.Raise();
    ASSERT_EQ(updates.size(), 3u) << "an ended tutorial asks every badge again, once";
    EXPECT_FALSE(updates[2]);

    manager->Dispose();
    cards->data()->InventoryChanged.Raise();
    // A disposed manager raises nothing but still answers when asked: the unlock marked as seen
    // turns the campaign's badge off.
    unlocks->data()->SetUnlockAsSeen(GameModesGui::GameMode::HardMode, true);
    tutorials->TutorialEnded.Raise();
    EXPECT_EQ(updates.size(), 3u);
    EXPECT_FALSE(manager->HasNotification<CampaignGuiNotification>()) << "the Hard map was shown";
    // Looks at the event itself, to show that no listener is left behind on the cards.
    EXPECT_EQ(cards->data()->InventoryChanged.Count(), 0u);
}

}  // namespace MenuTests
