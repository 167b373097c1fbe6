/*
 * Checks what the store, deals and free gold badges report and when they ask their manager for an
 * update. The fixture puts three fake stores into a StoresManager and tallies each update the
 * GuiNotificationManager raises, so a test changes a store or raises an event and then reads the
 * badge's count and the tally. Badges are connected before the events are raised and disposed of
 * afterwards, while the count can be read without connecting.
 */
#include <gtest/gtest.h>

#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/freegold/FreeGoldManager.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/badges/DealsGuiNotification.h"
#include "game/menu/badges/GoldStoreGuiNotification.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/StoreGuiNotification.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace MenuTests {

using namespace Kelvo;

/// A store that only tells whether it has news.
class NewsStore : public Engine::Object, public IStoreData {
public:
    const std::vector<Engine::Ref<StoreItem>>& storeItems() const override { return items; }
    int32_t storeRestockCost() const override { return 0; }
    bool canRestockWithAdv() const override { return false; }
    int32_t restocksDoneCount() const override { return 0; }
    bool hasStoreNotification() const override { return news; }
    int32_t storeTimeRemaining() const override { return 0; }
    bool isAccessible() const override { return true; }
    bool isVisible() const override { return true; }
    bool restockAllowed() const override { return true; }
    bool hasEventCrateBanner() const override { return false; }
    std::string storeNameLocId() const override { return ""; }
    std::string timeTextLocId() const override { return ""; }
    std::string unlockGameModeLocId() const override { return ""; }
    Engine::Ref<CampaignMission> unlockMission() const override { return {}; }
    std::string restockSpriteName() const override { return ""; }
    // Every store on the shelf reports this one type, yet two with news count as two, so the badge
    // counts stores and not types.
    StoreType guiStoreType() const override { return StoreType::BlackMarket; }
    int32_t sortingPriority() const override { return 0; }
    void WatchAddForRestock() override {}
    void BuyStoreRestock(int32_t) override {}
    // Clears the flag but publishes nothing; a test has to send the matching command itself before
    // a badge can hear of the visit.
    void StoreOpened() override { news = false; }

    bool news = true;
    std::vector<Engine::Ref<StoreItem>> items;
};

// Owns the notification manager, the stores and the update tally that the badges of a test share.
class StoreGuiNotificationTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        manager = Engine::GameObject::Create("Badges")->AddComponent<GuiNotificationManager>();
        // The handler ignores which badge was updated, so a test that goes through several badges
        // must reset the tally between them.
        manager->UpdateNotification.Add(this, [this](Engine::Ref<GuiNotification>) { ++updates; });
        stores = Engine::New<StoresManager>();
        // The loop variable is a reference, so the fixture's slots and the StoresManager share the
        // same stores, and a test can switch a store's news after it was added.
        for (auto& store : shelf) {
            store = Engine::New<NewsStore>();
            stores->AddStore(store);
        }
    }
    // Makes a badge over the shared stores without connecting it. With null tutorials that gate
    // does not hold the badge back; the badge gets the manager only as a weak reference, so the
    // fixture's own one must outlive it.
    Engine::Ref<StoreGuiNotification> Badge(Engine::Ref<TutorialManager> tutorials) {
        return Engine::New<StoreGuiNotification>(stores, ShopBadgeGates(std::move(tutorials), nullptr),
                                                 Engine::Weak<GuiNotificationManager>(manager), aggregator.get(),
                                                 nullptr);
    }
    Engine::Ref<GuiNotificationManager> manager;
    Engine::Ref<StoresManager> stores;
    std::array<Engine::Ref<NewsStore>, 3> shelf;
    int updates = 0;
};

TEST_F(StoreGuiNotificationTest, CountsTheStoresWithNewsAndAsksAgainWhenAStoreIsMarkedShown) {
    auto badge = Badge(nullptr);
    // All three stores start with news, so switching one off leaves 3 - 1 = 2.
    shelf[1]->news = false;
    EXPECT_EQ(badge->GetNotifications(), 2);
    EXPECT_TRUE(badge->HasNotifications());

    badge->ConnectEvents();
    shelf[0]->StoreOpened();
    // One command gives one update, and the next count reads the stores afresh: store 0 was opened
    // and store 1 was off already, which leaves store 2.
    aggregator->Publish(Engine::New<Tarnwick::Core::CommandAdded<StoreShownCommand>>(
        Engine::New<StoreShownCommand>(StoreShownCommand::BLACKMARKET_STORE_ID)));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(badge->GetNotifications(), 1);

    badge->Dispose();
    // A different store's id is used here, but with the badge disposed of the tally has to stay at
    // 1.
    aggregator->Publish(Engine::New<Tarnwick::Core::CommandAdded<StoreShownCommand>>(
        Engine::New<StoreShownCommand>(StoreShownCommand::ARENA_STORE_ID)));
    EXPECT_EQ(updates, 1) << "nothing is told after disposal";
}

TEST_F(StoreGuiNotificationTest, StaysOffWhileTheTutorialsRun) {
    // A newly added TutorialManager keeps the gate shut, so the count is 0 although all three
    // stores have news.
    auto tutorials = Engine::GameObject::Create("Tutorials")->AddComponent<TutorialManager>();
    auto badge = Badge(tutorials);
    EXPECT_EQ(badge->GetNotifications(), 0);
    EXPECT_FALSE(badge->HasNotifications());
    badge->ConnectEvents();
    tutorials->TutorialEnded.Raise();
    EXPECT_EQ(updates, 1) << "an ended tutorial asks the badge again";
    badge->Dispose();
    // The handler count shows that disposal took the badge's subscription off the tutorials, which
    // outlive the badge.
    EXPECT_EQ(tutorials->TutorialEnded.Count(), 0u);
}

TEST_F(StoreGuiNotificationTest, TheDealsAndFreeGoldBadgesAskAgainWhenTheTutorialsEnd) {
    auto tutorials = Engine::GameObject::Create("Tutorials")->AddComponent<TutorialManager>();
    const ShopBadgeGates gates(tutorials, nullptr);
    const Engine::Weak<GuiNotificationManager> owner(manager);
    // Both badges share the gates and the owner, so the same loop body can check them through
    // their common base.
    const std::vector<Engine::Ref<GuiNotification>> badges = {
        Engine::New<DealsGuiNotification>(Engine::New<DealsManager>(), gates, owner),
        Engine::New<GoldStoreGuiNotification>(Engine::New<FreeGoldManager>(), gates, owner)};
    for (const auto& badge : badges) {
        // Without this reset the second badge would start from the first one's update and end at
        // 2.
        updates = 0;
        badge->ConnectEvents();
        tutorials->TutorialEnded.Raise();
        EXPECT_EQ(updates, 1) << "the tutorials' gate may just have opened";
        badge->Dispose();
        EXPECT_EQ(tutorials->TutorialEnded.Count(), 0u);
    }
}

}  // namespace MenuTests
