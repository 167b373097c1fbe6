/*
 * Checks push streams: how subjects deliver, replay and end, how operators chain, and how streams
 * follow clocks, watched values and tasks. Handlers append what they hear to local containers,
 * which the tests compare with the expected sequence. Subscriptions are held in local variables
 * for as long as they should listen, and ObserverCount shows whether a source still has listeners.
 * The timed tests move their clocks by running frames, while the others send values directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Completion.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Streams.h"
#include "engine/tasks/Subject.h"

namespace Engine {
namespace {

using Values = std::vector<int>;

// While 1 is being sent, the first handler disposes the second subscription and adds a third. The
// second was in the snapshot but is skipped, and the third was not in it, so it hears 2 only. That
// leaves two observers: the first and the added one.
TEST(Subjects, DeliverToASnapshotButNeverToASubscriptionDisposedMeanwhile) {
    Subject<int> subject;
    Values first, second, added;
    Disposable secondSubscription, addedSubscription;
    Disposable firstSubscription = subject.Subscribe([&](int value) {
        first.push_back(value);
        secondSubscription.Dispose();
        // A default Disposable counts as disposed, so the branch is taken at the first value and
        // not at the second, when it holds a live subscription.
        if (addedSubscription.IsDisposed())
            addedSubscription = subject.Subscribe([&](int later) { added.push_back(later); });
    });
    secondSubscription = subject.Subscribe([&](int value) { second.push_back(value); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(first, (Values{1, 2}));
    EXPECT_TRUE(second.empty());
    // Subscribed while the first value was being sent: it hears only the second.
    EXPECT_EQ(added, Values{2});
    EXPECT_EQ(subject.ObserverCount(), 2u);
}

TEST(Subjects, ASubscriberThatThrowsIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    Subject<int> subject;
    Values seen;
    auto failing = subject.Subscribe([](int) { throw std::runtime_error("bad handler"); });
    auto working = subject.Subscribe([&](int value) { seen.push_back(value); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (Values{1, 2}));
    // One line for each failed delivery: the throwing handler stays subscribed after the first and
    // is called again for the second.
    EXPECT_EQ(log.lines().size(), 2u);
    // Disposing still works after a failed delivery.
    working.Dispose();
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(Subjects, EndWithAnErrorOrCompletionThatLateSubscribersAlsoHear) {
    Subject<int> subject;
    std::vector<std::string> events;
    auto subscription =
        subject.Subscribe([&](int) { events.push_back("value"); }, {}, [&] { events.push_back("completed"); });
    subject.OnCompleted();
    // Sent after completion, so it is dropped and no "value" event appears.
    subject.OnNext(3);
    auto late = subject.Subscribe([&](int) {}, {}, [&] { events.push_back("late completed"); });
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "late completed"}));
}

TEST(Subjects, ReplayToNewSubscribers) {
    ValueSubject<int> health(100);
    ReplaySubject<int> lastTwo(2);
    // With room for two, the 3 pushes out the 1, and a new subscriber gets 2 and 3 in the order
    // they were sent.
    for (int value : {1, 2, 3}) lastTwo.OnNext(value);
    Values seen, replayed;
    auto a = health.Subscribe([&](int value) { seen.push_back(value); });
    health.SetValue(80);
    auto b = lastTwo.Subscribe([&](int value) { replayed.push_back(value); });
    // The 100 arrives on subscribing, the 80 through SetValue.
    EXPECT_EQ(seen, (Values{100, 80}));
    EXPECT_EQ(health.value(), 80);
    EXPECT_EQ(replayed, (Values{2, 3}));
}

TEST(Subjects, ASingleResultReplaysToLateSubscribersAndArrivesOnce) {
    ResultSubject<std::string> result;
    std::vector<std::string> events;
    auto early = result.Subscribe([&](const std::string& value) { events.push_back("early " + value); });
    result.SetResult("ok");
    // The refused second result leaves the first in place: the late subscriber still gets "ok",
    // followed by the completion.
    EXPECT_THROW(result.SetResult("again"), CompletionError);
    auto late = result.Subscribe([&](const std::string& value) { events.push_back("late " + value); }, {},
                                 [&] { events.push_back("late completed"); });
    EXPECT_EQ(events, (std::vector<std::string>{"early ok", "late ok", "late completed"}));
}

TEST(Operators, FilterMapAndTakeEndTheirSourceSubscription) {
    Subject<int> subject;
    std::vector<std::string> seen;
    bool completed = false;
    auto subscription =
        subject.AsObservable()
            .Filter([](int value) { return value % 2 == 0; })
            .Map([](int value) { return "#" + std::to_string(value); })
            .Take(2)
            .Subscribe([&](const std::string& value) { seen.push_back(value); }, {}, [&] { completed = true; });
    // 2 becomes "#2" and 4 becomes "#4". That fills Take(2), which completes the chain and drops
    // the subscription to the subject, so 6 finds no observer.
    for (int value = 1; value <= 6; ++value) subject.OnNext(value);
    EXPECT_EQ(seen, (std::vector<std::string>{"#2", "#4"}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(subject.ObserverCount(), 0u);

    ValueSubject<int> value(5);
    Values first;
    // The value subject sends 5 while Subscribe is still running, so First has to end the source
    // subscription before the caller has a handle to it. The 6 then reaches nobody.
    auto once = value.AsObservable().First().Subscribe([&](int v) { first.push_back(v); });
    value.SetValue(6);
    EXPECT_EQ(first, Values{5});
    EXPECT_EQ(value.ObserverCount(), 0u);
}

TEST(Operators, ErrorsPassThroughAndUnhandledOnesAreLogged) {
    Subject<int> subject;
    std::string error;
    auto handled = subject.AsObservable()
                       .Map([](int value) { return value; })
                       .Subscribe([](int) {},
                                  [&](std::exception_ptr failure) {
                                      try {
                                          std::rethrow_exception(failure);
                                      } catch (const std::exception& caught) {
                                          error = caught.what();
                                      }
                                  });
    LogCapture log;
    // No error handler is given, so this subscription accounts for the single logged line. The
    // chain above has one and logs nothing.
    auto unhandled = subject.Subscribe([](int) {});
    subject.OnError(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_EQ(error, "lost");
    EXPECT_EQ(log.lines().size(), 1u);
}

using TimedStreams = FrameDriver;

TEST_F(TimedStreams, TimersAndIntervalsFollowTheirClockAndStopWhenDisposed) {
    // At scale 0 the game clock stands still while the real one moves, so the two intervals can be
    // told apart.
    Time::SetTimeScale(0);
    Values game, real;
    bool timerDone = false;
    auto gameTicks = IntervalStream(0.15).Subscribe([&](int64_t tick) { game.push_back(static_cast<int>(tick)); });
    auto realTicks = IntervalStream(0.15, StreamClock::Real).Subscribe([&](int64_t tick) {
        real.push_back(static_cast<int>(tick));
    });
    auto timer = TimerStream(0.05, StreamClock::Real).Subscribe([](int64_t) {}, {}, [&] { timerDone = true; });
    // Four frames of 0.1 s make 0.4 s of real time: enough for two ticks of 0.15 s, numbered from
    // 0, and for the 0.05 s timer to complete.
    RunFrames(4);
    EXPECT_TRUE(game.empty());
    EXPECT_EQ(real, (Values{0, 1}));
    EXPECT_TRUE(timerDone);
    Time::SetTimeScale(1);
    // Now 0.2 s of game time passes, enough for one game tick.
    RunFrames(2);
    EXPECT_EQ(game, Values{0});
    realTicks.Dispose();
    // The third real tick fell in the two frames before the dispose, and these four add none.
    RunFrames(4);
    EXPECT_EQ(real.size(), 3u);
}

TEST_F(TimedStreams, AWatchGivesItsFirstValueAtOnceThenEachChange) {
    int ammo = 30;
    Values seen;
    auto watch = EveryFrameWatch([&] { return ammo; }).Subscribe([&](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, Values{30});
    // An unchanged value sends nothing.
    RunFrame();
    ammo = 29;
    // The change to 29 is sent once, though two frames read it.
    RunFrames(2);
    // Each reading is compared with the last one only, so a return to 30 counts as a change and is
    // sent again.
    ammo = 30;
    RunFrame();
    EXPECT_EQ(seen, (Values{30, 29, 30}));

    // A value without a default, and a reader that fails: the watch reports the error and ends.
    struct Level {
        explicit Level(int value) : value(value) {}
        bool operator==(const Level&) const = default;
        int value;
    };
    bool failed = false;
    // Ammo is still 30 when the watch begins, so the first reading succeeds. The reader throws at
    // the next frame, after ammo has dropped to 0, and the error goes to the handler.
    auto level = EveryFrameWatch([&] {
                     if (ammo == 0) throw std::runtime_error("no level");
                     return Level(ammo);
                 }).Subscribe([](const Level&) {}, [&](std::exception_ptr) { failed = true; });
    ammo = 0;
    RunFrame();
    EXPECT_TRUE(failed);
}

TEST_F(TimedStreams, ATaskBecomesASingleResultThatRunsWithoutSubscribers) {
    Completion<int> completion;
    Observable<int> result = ToObservable(completion.task());
    // The task ends while nobody is subscribed. The observable keeps the 9 and gives it to the
    // subscriber that comes later.
    completion.Complete(9);
    Values seen;
    auto late = result.Subscribe([&](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, Values{9});
}

TEST(DisposableBags, ClearingKeepsTheBagDisposingEndsLaterAdditionsAtOnce) {
    int disposed = 0;
    // Raises the count when its action runs, not when it is moved into the bag, so the totals
    // below are true disposals.
    auto counted = [&] { return Disposable([&] { ++disposed; }); };
    DisposableBag bag;
    bag.Add(counted());
    bag.Add(counted());
    // Disposes the two it holds, but the bag stays open: the next addition is kept and not
    // disposed.
    bag.Clear();
    EXPECT_EQ(disposed, 2);
    bag.Add(counted());
    EXPECT_EQ(bag.Count(), 1u);
    bag.Dispose();
    EXPECT_EQ(disposed, 3);
    // The bag has been disposed, so it ends this one at once, making four, and holds nothing.
    bag.Add(counted());
    EXPECT_EQ(disposed, 4);
    EXPECT_EQ(bag.Count(), 0u);

    // A subscription in a disposed bag hears nothing more.
    Subject<int> subject;
    Values seen;
    DisposableBag subscriptions;
    subscriptions.Add(subject.Subscribe([&](int value) { seen.push_back(value); }));
    subject.OnNext(1);
    subscriptions.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(seen, Values{1});
}

}  // namespace
}  // namespace Engine
