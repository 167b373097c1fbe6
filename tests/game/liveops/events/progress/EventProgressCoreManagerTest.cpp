/*
 * Drives the queue of event ids whose new points wait for a progress pop-up. PointsAdded puts an
 * id in, DoUpdate announces through HasSomethingToShow while ids wait, and GetList hands the queue
 * over and empties it. An unlock of the Event mode holds back both the announcement and the
 * hand-over. Two tests call the manager by hand; the last one publishes server commands on a bus
 * and reads the same queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/liveops/events/progress/EventProgressCoreManager.h"
#include "game/start/server/commands/events/EventCommands.h"

namespace EventProgressCoreManagerTests {

using Kelvo::EventProgressCoreManager;
using Kelvo::GameModesGui::GameMode;
using Ids = std::vector<std::string>;

// The manager gets no scene or bus here, so a test itself makes the calls that a frame or a
// command would cause. The listener captures this, so a Fixture must stay at the address where it
// was constructed.
struct Fixture {
    Fixture() {
        manager = Engine::New<EventProgressCoreManager>();
        manager->Construct({}, {}, nullptr);
        manager->HasSomethingToShow.Add(manager.get(), [this] { ++announced; });
    }
    Engine::Ref<EventProgressCoreManager> manager;
    int announced = 0;
};

TEST(EventProgressCoreManagerTest, EventsWaitOnceInTheOrderTheyFirstGotPointsAndAreHandedOverOnce) {
    Fixture f;
    // Four calls leave two ids: a repeat is dropped while its id waits, and starHunt keeps the
    // first place.
    for (const char* id : {"starHunt", "starHunt", "zombieHunt", "starHunt"}) f.manager->PointsAdded(id);
    f.manager->DoUpdate();
    f.manager->DoUpdate();
    EXPECT_EQ(f.announced, 2) << "announced every frame while ids wait";
    EXPECT_EQ(f.manager->GetList(), (Ids{"starHunt", "zombieHunt"}));
    EXPECT_TRUE(f.manager->GetList().empty());
    f.manager->DoUpdate();
    EXPECT_EQ(f.announced, 2) << "nothing left to announce";
    f.manager->PointsAdded("starHunt");
    EXPECT_EQ(f.manager->GetList(), Ids{"starHunt"}) << "points after a hand-over queue the event again";
}

TEST(EventProgressCoreManagerTest, TheEventsUnlockHoldsThePopUpsBackWithoutLosingThem) {
    Fixture f;
    f.manager->OnModeUnlocked(GameMode::Arena);
    EXPECT_FALSE(f.manager->isSpecialMode()) << "another mode's unlock";
    f.manager->OnModeUnlocked(GameMode::Event);
    f.manager->PointsAdded("starHunt");
    f.manager->DoUpdate();
    EXPECT_EQ(f.announced, 0);
    // This empty answer must not count as a hand-over, as waiting() still reports one id below.
    EXPECT_TRUE(f.manager->GetList().empty());
    // Without a campaign end screen seen and left, the hold lasts.
    f.manager->DoUpdate();
    EXPECT_TRUE(f.manager->isSpecialMode());
    EXPECT_TRUE(f.manager->GetList().empty());
    EXPECT_EQ(f.manager->waiting(), 1u) << "the held id stays queued";
}

TEST(EventProgressCoreManagerTest, SoloAndAlliancePointsCommandsBothQueueTheirEvent) {
    auto holder = Engine::GameObject::Create("EventProgress");
    auto manager = holder->AddComponent<EventProgressCoreManager>();
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    manager->Construct({}, {}, nullptr);
    // The qualified name picks the base class's Construct, which takes the scene and the bus.
    manager->GameManager::Construct(holder->AddComponent<Tarnwick::Core::Scene>(), bus);
    ASSERT_TRUE(manager->InitAsync().IsDone());
    using Tarnwick::Core::CommandAdded;
    bus->Publish(Engine::New<CommandAdded<Kelvo::AddEventPointsCommand>>(
        Engine::New<Kelvo::AddEventPointsCommand>("starHunt", 10, "zombieHunt", "")));
    bus->Publish(Engine::New<CommandAdded<Kelvo::Alliances::AddAllianceEventPointsCommand>>(
        Engine::New<Kelvo::Alliances::AddAllianceEventPointsCommand>("allianceHunt", 10, "zombieHunt", "")));
    // zombieHunt, the third argument of both commands, is not queued.
    EXPECT_EQ(manager->GetList(), (Ids{"starHunt", "allianceHunt"}));
    manager->Dispose();
}

}  // namespace EventProgressCoreManagerTests
