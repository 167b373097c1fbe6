/*
 * Checks that an event's handler list may change while it is being raised. Handlers remove
 * themselves, add others or destroy a later owner from inside the call, and the recorded values
 * show which handlers still ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace Engine {
namespace {

struct Listener : Object {
    Event<int>* source = nullptr;
    std::vector<int> seen;
    void OnValue(int value) { seen.push_back(value); }
    void OnValueOnce(int value) {
        seen.push_back(value);
        // Needs source to be set before the first raise.
        source->Remove(this, &Listener::OnValueOnce);
    }
    void Destroy() { MarkDestroyed(); }
};

TEST(Event, RemovesByOwnerAndMethodEvenWhileRaising) {
    Event<int> event;
    Ref<Listener> a = New<Listener>(), b = New<Listener>();
    a->source = &event;
    event.Add(a.get(), &Listener::OnValueOnce);
    event.Add(b.get(), &Listener::OnValue);
    // Each raise appends one more OnValue at the end, so raise 2 gives 2, -2 and then 2 from the
    // one added in raise 1.
    event.Add(b.get(), [&](int value) { event.Add(b.get(), &Listener::OnValue), b->seen.push_back(-value); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(a->seen, std::vector<int>{1});
    // The handler added during the first raise ran in the second only.
    EXPECT_EQ(b->seen, (std::vector<int>{1, -1, 2, -2, 2}));
    event.RemoveAll(b.get());
    EXPECT_TRUE(event.Empty());
}

TEST(Event, SkipsHandlersRemovedOrDestroyedDuringTheRaise) {
    Event<int> event;
    Ref<Listener> first = New<Listener>(), second = New<Listener>();
    event.Add(first.get(), [&](int) { second->Destroy(); });
    event.Add(second.get(), &Listener::OnValue);
    event.Raise(5);
    EXPECT_TRUE(second.get()->seen.empty());
    // The destroyed owner's handler is no longer counted.
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace Engine
