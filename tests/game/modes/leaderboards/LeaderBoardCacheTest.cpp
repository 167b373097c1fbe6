/*
 * Tests when a leaderboard cache asks the server, how long it keeps a bracket and when an id stops
 * being pending. The scripted cache replaces the clock and the sending: a read that finds nothing
 * fresh records its id and leaves an open request. The test then plays the server, storing a
 * bracket with Reply and finishing the request with End, in whichever order it wants to examine.
 * The alliance variant adds a loop that refreshes the board read last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Completion.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/server/errors/ServerError.h"
#include "game/modes/leaderboards/AllianceLeaderBoardCache.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"

namespace Kelvo {
namespace {

using Engine::New;
using Engine::Ref;
using Request = Ref<Tarnwick::Core::ServerRequest>;

class Row : public Engine::Object {
public:
    int32_t score = 0;
};

/// Answers are the test's to give: each request waits until the test ends it, and a reply is stored as a concrete
/// cache stores one.
template <class Base>
class ScriptedCacheOf : public Base {
public:
    // Moved by hand; freshness is judged against this clock alone, so no test has to wait for real
    // time.
    int64_t now = 1000;
    std::vector<std::string> sent;
    // Runs in step with `requests`: SendRequest adds one entry to each, so an index given to End
    // names the same request in both.
    std::vector<Engine::Completion<Request>> pending;
    std::vector<Request> requests;

    void Reply(const std::string& id, int64_t count = 7) {
        // Reply frees the id without any call to End, and listeners are told last, so one that
        // reads the cache finds the new bracket in place.
        this->ServerResponded(id);
        auto bracket = New<LeaderBoardBracket<Row>>();
        bracket->count = count;
        bracket->position = 3;
        bracket->time = now;
        this->AddToCache(bracket, id);
        this->InvokeDataUpdatedAction(id);
    }
    /// The request's processing ends; a failed one never reached the bus.
    void End(size_t index, bool succeeded) {
        // The error has to be set before the completion, because the cache may look at the outcome
        // as soon as the task ends.
        if (!succeeded) requests[index]->serverAction()->SetError(New<Tarnwick::Core::ServerError>());
        pending[index].Complete(requests[index]);
    }

protected:
    int64_t currentServerTimeStamp() const override { return now; }
    void UpdateCurrentItem(const std::string&) override {}
    int32_t SortItems(const Row& a, const Row& b) const override { return a.score - b.score; }
    Ref<Tarnwick::Core::ServerAction> GetServerAction(const std::string& id) override {
        sent.push_back(id);
        return New<GetEventLeaderboardAction>(id);
    }
    Engine::Task<Request> SendRequest(Request request) override {
        requests.push_back(request);
        pending.emplace_back();
        return pending.back().task();
    }
};

using ScriptedCache = ScriptedCacheOf<LeaderBoardCache<Row>>;

// Makes the loop's stop callable from a test and sets a reload period of 10 s, well below the 30 s
// a bracket stays fresh.
class ScriptedAllianceCache : public ScriptedCacheOf<AllianceLeaderBoardCache<Row>> {
public:
    using AllianceLeaderBoardCache<Row>::StopUpdatingAlliances;

protected:
    double reloadSeconds() const override { return 10; }
};

class LeaderBoardCacheTest : public FrameworkTests::FrameworkTest {
protected:
    template <class T>
    Ref<T> Make() {
        auto made = Engine::GameObject::Create("Cache")->AddComponent<T>();
        made->DataUpdated.Add(this, [this](const std::string& id) { updates.push_back(id); });
        return made;
    }
    std::vector<std::string> updates;
};

TEST_F(LeaderBoardCacheTest, ABracketIsFreshForThirtySecondsAndAStaleReadAsksOnce) {
    auto cache = Make<ScriptedCache>();
    EXPECT_FALSE(cache->GetDataFromCache("2"));
    EXPECT_FALSE(cache->GetDataFromCache("2"));
    EXPECT_EQ(cache->sent, (std::vector<std::string>{"2"}));
    cache->Reply("2");
    EXPECT_EQ(updates, (std::vector<std::string>{"2"}));

    // The bracket was stored at 1000: at 1029 it is still fresh, at 1030 it is stale.
    cache->now += 29;
    ASSERT_TRUE(cache->GetDataFromCache("2"));
    EXPECT_EQ(cache->GetDataFromCache("2")->count, 7);
    cache->now += 1;
    // Has to be checked before the next read, since that read drops the stale bracket, sends a
    // second request and leaves the count at 0.
    EXPECT_EQ(cache->GetPosition("2"), 3) << "a stale bracket still answers until a reader drops it";
    EXPECT_FALSE(cache->GetDataFromCache("2"));
    EXPECT_EQ(cache->GetCount("2"), 0);
    EXPECT_EQ(cache->sent, (std::vector<std::string>{"2", "2"}));
}

TEST_F(LeaderBoardCacheTest, ClearingKeepsTheRequestInFlightWhoseReplyIsStillStored) {
    auto cache = Make<ScriptedCache>();
    EXPECT_FALSE(cache->GetDataFromCache("1"));
    cache->ClearCache();
    // The id is still pending after the clearing, so this read finds nothing yet sends nothing
    // either.
    EXPECT_FALSE(cache->GetDataFromCache("1"));
    EXPECT_EQ(cache->sent.size(), 1u);
    cache->Reply("1");
    EXPECT_TRUE(cache->GetDataFromCache("1"));
}

TEST_F(LeaderBoardCacheTest, AFailedOrCancelledRequestFreesItsIdAndASucceededOneLeavesItToTheReply) {
    auto cache = Make<ScriptedCache>();
    EXPECT_FALSE(cache->GetDataFromCache("0"));
    cache->End(0, false);
    EXPECT_FALSE(cache->IsPending("0"));
    EXPECT_FALSE(cache->GetDataFromCache("0"));
    EXPECT_EQ(cache->sent.size(), 2u) << "the read after a failure asks again";

    // Cancelled directly, not through End, so the request finishes with no result at all.
    cache->pending[1].Cancel();
    EXPECT_FALSE(cache->IsPending("0"));

    EXPECT_FALSE(cache->GetDataFromCache("0"));
    cache->Reply("0");
    // The reply came first here; the late end of the request must neither drop the stored bracket
    // nor cause a fourth request.
    cache->End(2, true);
    EXPECT_TRUE(cache->GetDataFromCache("0"));
    EXPECT_EQ(cache->sent.size(), 3u);
}

TEST_F(LeaderBoardCacheTest, TheAllianceLoopFollowsTheLastReadBoardAndStopsForGood) {
    auto cache = Make<ScriptedAllianceCache>();
    EXPECT_FALSE(cache->GetDataFromCache("g1"));
    EXPECT_EQ(cache->updatingLeaderboardId(), "g1");
    cache->Reply("g1");
    // 11 s is past the reload period but within the 30 s of freshness, so the second request comes
    // from the loop, not from a stale read. The second frame adds no other, as the id is already
    // pending.
    cache->now += 11;
    RunFrames(2);
    EXPECT_EQ(cache->sent, (std::vector<std::string>{"g1", "g1"})) << "one refresh after the period";

    // The refresh of g1 was never answered, so its id is still pending when this read moves the
    // loop to g2.
    EXPECT_FALSE(cache->GetDataFromCache("g2"));
    EXPECT_EQ(cache->updatingLeaderboardId(), "g2");
    EXPECT_FALSE(cache->IsPending("g1")) << "moving the loop frees the pending ids";

    cache->StopUpdatingAlliances();
    cache->now += 100;
    RunFrames(3);
    // The three are g1, its refresh and g2; the 100 s that passed since bring no further one.
    EXPECT_EQ(cache->sent.size(), 3u);
    EXPECT_FALSE(cache->isUpdating());
}

}  // namespace
}  // namespace Kelvo
