/*
 * Checks the model base class that wraps a raw record: loading, sharing, notifying observers and
 * saving. A small counter model adds a hook that can be counted or made to fail. The tests follow
 * a load through the type check, the replacing of the record, the hook and the observers, and pin
 * down what remains after a failure at each point.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/FrameDriver.h"
#include "framework/core/persistence/ISerializationProvider.h"
#include "framework/server/data/DataAccessObject.h"

namespace DataAccessObjectTests {

using Engine::New;
using Engine::Ref;
using Tarnwick::Core::DataAccessObject;

struct CounterRaw : Engine::Object {
    static void Describe(Engine::Type<CounterRaw>& type) {
        type.Name("DataAccessObjectTests::CounterRaw").Field("count", &CounterRaw::count);
    }
    // The default of 7 tells an untouched record from one that a test has set.
    int count = 7;
};

// Has no relation to CounterRaw, so loading it must fail at the cast.
struct OtherRaw : Engine::Object {};

/// A model that counts its loads in its own hook, as derived models refresh what they compute.
class CounterData : public DataAccessObject<CounterData, CounterRaw> {
public:
    int count() const { return raw().count; }
    // Writes into the held record itself, which is how the sharing test sees the change from
    // outside.
    void Add(int amount) { m_RawData->count += amount; }
    int hookCalls = 0;
    bool failInHook = false;
    // Opens the model's own list of disposables to the test.
    void Watch(Engine::Disposable subscription) { disposables().Add(std::move(subscription)); }

private:
    void OnLoaded() override {
        DataAccessObject::OnLoaded();
        // Counted before the throw, so a failing hook is counted too.
        ++hookCalls;
        if (failInHook) throw std::runtime_error("hook fails");
    }
};

class RecordingProvider : public Tarnwick::Core::ISerializationProvider {
public:
    // Keeps the address, not a copy, so a test can check that it got the very same record.
    void Save(const Engine::Object& o) override { saved.push_back(&o); }
    std::vector<const Engine::Object*> saved;
};

// Loading a null reference is ignored completely: no exception, no hook, no notice, and the
// default record stays.
TEST(DataAccessObject, ANewModelHoldsADefaultRecordAndAnAbsentOneChangesNothing) {
    CounterData model;
    int heard = 0;
    Engine::Disposable subscription = model.Subscribe([&](CounterData&) { ++heard; });
    EXPECT_EQ(model.count(), 7);

    model.Load(Ref<CounterRaw>());
    EXPECT_EQ(model.count(), 7);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(model.hookCalls, 0);
}

// The record holds 3 when first loaded, and Add(2) makes it 5 through the model. Loading the same
// record again is not skipped: observers hear 5 and the hook runs a second time.
TEST(DataAccessObject, ALoadedRecordIsSharedNotCopiedAndEachLoadIsHeard) {
    CounterData model;
    std::vector<int> heard;
    Engine::Disposable subscription = model.Subscribe([&](CounterData& loaded) { heard.push_back(loaded.count()); });
    auto record = New<CounterRaw>();
    record->count = 3;

    model.Load(record);
    model.Add(2);
    EXPECT_EQ(record->count, 5);
    model.Load(Ref<Engine::Object>(record));  // the same record twice, through its base class
    EXPECT_EQ(heard, (std::vector<int>{3, 5}));
    EXPECT_EQ(model.hookCalls, 2);
}

// The type is checked before anything is replaced, so the earlier record stays and the hook count
// remains at 1.
TEST(DataAccessObject, ARecordOfAnotherClassThrowsAndLeavesTheModel) {
    CounterData model;
    auto kept = New<CounterRaw>();
    model.Load(kept);
    EXPECT_THROW(model.Load(Ref<Engine::Object>(New<OtherRaw>())), Tarnwick::Core::RecordCastError);
    EXPECT_EQ(&model.raw(), kept.get());
    EXPECT_EQ(model.hookCalls, 1);
}

// An exception from one observer stops the notice for those after it, but does not reach the
// caller of Load. The new record is already in place by then.
TEST(DataAccessObject, AFailingObserverIsLoggedAndEndsThatNotice) {
    CounterData model;
    std::vector<std::string> calls;
    Engine::Disposable first = model.Subscribe([&](CounterData&) {
        calls.push_back("first");
        throw std::runtime_error("observer fails");
    });
    Engine::Disposable second = model.Subscribe([&](CounterData&) { calls.push_back("second"); });
    auto record = New<CounterRaw>();
    Engine::LogCapture log;

    model.Load(record);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(&model.raw(), record.get());
    EXPECT_EQ(log.lines().size(), 1u);

    // With the failing observer gone, the next load gets through to the second one.
    first.Dispose();
    model.Load(record);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// The hook's exception is logged once and ends neither the load nor the notice, unlike an
// exception from an observer.
TEST(DataAccessObject, AFailingHookIsLoggedAndObserversStillHear) {
    CounterData model;
    model.failInHook = true;
    int heard = 0;
    Engine::Disposable subscription = model.Subscribe([&](CounterData&) { ++heard; });
    Engine::LogCapture log;
    auto record = New<CounterRaw>();
    model.Load(record);
    EXPECT_EQ(&model.raw(), record.get());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Subscribing does not replay the load that has already happened. Dispose releases the model's own
// disposables but keeps its observers, so a later load is still heard.
TEST(DataAccessObject, LateObserversHearOnlyLaterLoadsAndSurviveDispose) {
    CounterData model;
    model.Load(New<CounterRaw>());
    int heard = 0;
    Engine::Disposable subscription = model.Subscribe([&](CounterData&) { ++heard; });
    EXPECT_EQ(heard, 0);

    int ownEvents = 0;
    model.Watch(Engine::Disposable([&] { ++ownEvents; }));
    model.Dispose();
    EXPECT_EQ(ownEvents, 1);
    model.Load(New<CounterRaw>());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(model.count(), 7);
}

TEST(DataAccessObject, AnObserverRemovedDuringANoticeIsNotCalledAfterwards) {
    CounterData model;
    // Declared before the first observer, whose callback captures it by reference, and filled in
    // afterwards.
    Engine::Disposable second;
    int secondCalls = 0;
    Engine::Disposable first = model.Subscribe([&](CounterData&) { second.Dispose(); });
    second = model.Subscribe([&](CounterData&) { ++secondCalls; });
    // The first observer removes the second while the notice is running; the second must be
    // skipped in that same notice, leaving one observer.
    model.Load(New<CounterRaw>());
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(model.ObserverCount(), 1u);
}

TEST(DataAccessObject, SaveHandsTheRecordItselfToTheProvider) {
    CounterData model;
    auto record = New<CounterRaw>();
    model.Load(record);
    RecordingProvider provider;
    model.Save(provider);
    // Compares addresses, so a copy with equal contents would fail.
    EXPECT_EQ(provider.saved, std::vector<const Engine::Object*>{record.get()});
}

}  // namespace DataAccessObjectTests
