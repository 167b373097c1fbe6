/*
 * Tests the event bus: handlers subscribe by event class, base class or interface, and Publish
 * calls the matching ones in the order they subscribed, before it returns. Handlers write into a
 * shared list, so a test can compare the exact order of calls. Each subscription is a Disposable
 * that has to be kept for as long as it should work; most tests put theirs into the bag.
 */
#include <stdexcept>

#include "FrameworkFixture.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/SceneEvents.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

// Not an engine object itself, so a subscription by this type matches events through plain C++
// inheritance.
class IRewardEvent {
public:
    virtual ~IRewardEvent() = default;
};
class ChestOpenedEvent : public Engine::Object, public IRewardEvent {};

/// A subscriber that is an engine object, so the bus watches its lifetime.
class ListenerBase : public Engine::Component {
public:
    // Keeps the scene names, so that tests can tell which events got through.
    void OnScene(const Ref<SceneEvent>& event) { heard.push_back(event->sceneName()); }
    std::vector<std::string> heard;
};
// OnScene is inherited from ListenerBase, yet the report of a dangling handler must name this
// class. The description gives Engine::Component as base, since ListenerBase has no description of
// its own.
class Listener : public ListenerBase {
public:
    static void Describe(Engine::Type<Listener>& type) {
        type.Name("FrameworkTests::Listener").Base<Engine::Component>();
    }
};

class EventAggregatorTest : public FrameworkTest {
protected:
    Ref<EventAggregator> bus = New<EventAggregator>();
    std::vector<std::string> order;
    // Declared last and so destroyed first, while the bus and the list that the handlers write to
    // still exist.
    Engine::DisposableBag bag;
};

TEST_F(EventAggregatorTest, DeliversByClassBaseAndInterfaceInOneSubscriptionOrder) {
    bag.Add(bus->Subscribe<SceneEvent>([this](const Ref<SceneEvent>&) { order.push_back("base"); }));
    bag.Add(bus->Subscribe<IRewardEvent>([this](const Ref<IRewardEvent>&) { order.push_back("interface"); }));
    bag.Add(bus->Subscribe<SceneLoadedEvent>([this](const Ref<SceneLoadedEvent>&) { order.push_back("loaded"); }));
    bag.Add(bus->Subscribe<SceneEvent>([this](const Ref<SceneEvent>&) { order.push_back("base again"); }));

    // The event is a SceneLoadedEvent and also a SceneEvent, so three handlers match. "loaded"
    // comes between the two base handlers because the order is by subscription and not grouped by
    // class.
    bus->Publish(New<SceneLoadedEvent>("menu", nullptr));
    EXPECT_EQ(order, (std::vector<std::string>{"base", "loaded", "base again"}));
    order.clear();
    bus->Publish(New<ChestOpenedEvent>());
    EXPECT_EQ(order, (std::vector<std::string>{"interface"}));
    order.clear();
    // A null event reaches no handler, not even those of its declared class.
    bus->Publish(Ref<SceneEvent>());
    EXPECT_TRUE(order.empty());
}

TEST_F(EventAggregatorTest, AThrowingHandlerIsLoggedAndEndsOnlyThatDelivery) {
    bag.Add(bus->Subscribe<SceneEvent>([this](const Ref<SceneEvent>&) { order.push_back("A"); }));
    bag.Add(bus->Subscribe<SceneEvent>([this](const Ref<SceneEvent>&) {
        order.push_back("B");
        throw std::runtime_error("handler broke");
    }));
    bag.Add(bus->Subscribe<SceneEvent>([this](const Ref<SceneEvent>&) { order.push_back("C"); }));
    bus->Publish(New<SceneEvent>("a"));
    // C comes after the handler that throws and so misses this event; A had already run.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(CountLines("handler broke"), 1u);
    order.clear();
    bus->Publish(New<SceneEvent>("b"));
    // The throwing handler stays subscribed, so the next event takes the same course and stops at
    // B again.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventAggregatorTest, SubscriptionsMadeOrEndedDuringADeliveryTakeEffectForTheNextEvent) {
    Engine::Disposable second;
    bag.Add(bus->Subscribe<SceneEvent>([&](const Ref<SceneEvent>& event) {
        order.push_back("first " + event->sceneName());
        // An empty Disposable counts as disposed, so the second handler is subscribed during the
        // first outer event and not again.
        if (second.IsDisposed() && event->sceneName() == "outer")
            second = bus->Subscribe<SceneEvent>(
                [this](const Ref<SceneEvent>& e) { order.push_back("second " + e->sceneName()); });
        // Publishes from inside a handler. The check on the name ends the recursion, since the
        // inner event reaches this same handler.
        if (event->sceneName() == "outer") bus->Publish(New<SceneEvent>("inner"));
    }));
    bus->Publish(New<SceneEvent>("outer"));
    // The inner event was delivered whole before the outer one went on; the new handler missed the outer one.
    EXPECT_EQ(order, (std::vector<std::string>{"first outer", "first inner", "second inner"}));
    order.clear();
    bus->Publish(New<SceneEvent>("next"));
    EXPECT_EQ(order, (std::vector<std::string>{"first next", "second next"}));
    order.clear();
    second.Dispose();
    bus->Publish(New<SceneEvent>("later"));
    EXPECT_EQ(order, (std::vector<std::string>{"first later"}));
}

TEST_F(EventAggregatorTest, HandlersOfDestroyedObjectsAreReportedAtEachEventUntilDisposed) {
    Ref<Engine::GameObject> object = Engine::GameObject::Create("Listener");
    Ref<Listener> listener = object->AddComponent<Listener>();
    // Passing the object along with the method is what lets the bus see that the object has been
    // destroyed.
    Engine::Disposable subscription = bus->Subscribe<SceneEvent>(listener.get(), &Listener::OnScene);
    bus->Publish(New<SceneEvent>("alive"));
    EXPECT_EQ(listener.get()->heard, (std::vector<std::string>{"alive"}));

    // The component is destroyed for the engine, but the reference keeps its memory, so heard can
    // still be read below.
    Engine::DestroyImmediate(*object);
    bus->Publish(New<SceneEvent>("gone"));
    bus->Publish(New<ChestOpenedEvent>());
    bus->Publish(New<SceneEvent>("still gone"));
    EXPECT_EQ(listener.get()->heard.size(), 1u);
    // Three events were published, but the chest event matches no subscription here, so just the
    // two scene events are reported.
    EXPECT_EQ(CountLines("#EventAggregator#Dangling event subscription has been detected!"), 2u);
    EXPECT_EQ(CountLines("<color=#FF0000FF> FrameworkTests::Listener::"), 2u);
    EXPECT_EQ(CountLines("Make sure that all event subscriptions are disposed when an object is destroyed."), 2u);

    subscription.Dispose();
    // With the subscription gone there is nothing left to report, and the count stays at two.
    bus->Publish(New<SceneEvent>("after"));
    EXPECT_EQ(CountLines("Dangling"), 2u);
}

TEST_F(EventAggregatorTest, TypedStreamsComposeAndADisposedBusRefusesWork) {
    std::vector<std::string> firsts;
    // First ends the stream after one event, so "two" is not recorded.
    bag.Add(bus->GetEvent<SceneEvent>().First().Subscribe(
        [&](const Ref<SceneEvent>& event) { firsts.push_back(event->sceneName()); }));
    bus->Publish(New<SceneEvent>("one"));
    bus->Publish(New<SceneEvent>("two"));
    EXPECT_EQ(firsts, (std::vector<std::string>{"one"}));

    bus->Dispose();
    // A second Dispose must do nothing.
    bus->Dispose();
    EXPECT_TRUE(bus->isDisposed());
    bus->Publish(New<SceneEvent>("three"));
    // Publishing on a disposed bus only logs a line, but subscribing throws, since the caller
    // would otherwise hold a subscription that never fires.
    EXPECT_EQ(CountLines("disposed bus"), 1u);
    EXPECT_THROW((void)bus->Subscribe<SceneEvent>([](const Ref<SceneEvent>&) {}), std::logic_error);
}

}  // namespace FrameworkTests
