/*
 * Checks the end conditions of a versus match, each of which watches one flag of one player in the
 * room. A condition is constructed with the room, starts watching at `Initialize`, reports through
 * its callback in a later frame and stops at `Destroy`. The tests raise wins, deaths and forfeits
 * on the players and run frames by hand to let the watches notice them. Assigning a bot gives the
 * room new players, which clears the flags between rounds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "game/modes/versus/conditions/MultiplayerEndConditions.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo::PVP {
namespace {

using Engine::Ref;

// The members are public because the lambdas in the case table reach them through a reference to
// this class, which protected access would not allow from the derived test classes.
class MultiplayerEndConditionsTest : public FrameworkTests::FrameworkTest {
public:
    void SetUp() override {
        FrameworkTest::SetUp();
        room = Engine::GameObject::Create("Room")->AddComponent<PlayerVsPlayerRoomManager>();
        room->Construct(nullptr, {}, {}, {}, {});
        room->AssignBot();
    }
    template <class T>
    Ref<T> Watching() {
        // The condition is constructed but not initialised, so the test decides whether a flag is
        // raised before or after the watch starts. All conditions made here report into the same
        // list.
        auto condition = Engine::New<T>();
        condition->Construct({room});
        condition->ConditionStateChanged = [this](bool holds) { reports.push_back(holds); };
        return condition;
    }
    // Both players are fetched from the room at each call. A reference kept across `AssignBot`
    // would still mean the player of the previous round.
    INetworkedPlayer& local() { return *room->localPlayerProgress(); }
    INetworkedPlayer& opponent() { return *room->opponentPlayerProgress(); }

    Ref<PlayerVsPlayerRoomManager> room;
    std::vector<bool> reports;
};

// `make` creates the condition under test, and `raise` sets the one flag that should fire it.
struct Case {
    const char* name;
    std::function<Ref<MultiplayerEndCondition>(MultiplayerEndConditionsTest&)> make;
    std::function<void(INetworkedPlayer& local, INetworkedPlayer& opponent)> raise;
};

TEST_F(MultiplayerEndConditionsTest, EachConditionFiresOnceOnItsOwnFlagOnlyAndNeverInsideInitialize) {
    const auto win = [](INetworkedPlayer& player) { player.RequestWin().Forget(); };
    const auto die = [](INetworkedPlayer& player) { player.RequestDeath().Forget(); };
    const auto quit = [](INetworkedPlayer& player) { player.SetForfeit(); };
    // The lambdas take `auto`, so the type of `t` is dependent and the call needs the `template`
    // keyword.
    const std::vector<Case> cases = {
        {"own win", [](auto& t) { return t.template Watching<AllEnemiesDiedConditionMultiplayer>(); },
         [&](auto& l, auto&) { win(l); }},
        {"opponent's win", [](auto& t) { return t.template Watching<OpponentClearedMissionMultiplayer>(); },
         [&](auto&, auto& o) { win(o); }},
        {"opponent's death", [](auto& t) { return t.template Watching<OpponentDeadMultiplayer>(); },
         [&](auto&, auto& o) { die(o); }},
        {"opponent's forfeit", [](auto& t) { return t.template Watching<OpponentForfeitMultiplayer>(); },
         [&](auto&, auto& o) { quit(o); }},
        {"own death", [](auto& t) { return t.template Watching<PlayerDiedConditionMultiplayer>(); },
         [&](auto& l, auto&) { die(l); }},
        {"own forfeit", [](auto& t) { return t.template Watching<PlayerForfeitMultiplayer>(); },
         [&](auto& l, auto&) { quit(l); }},
    };
    for (const Case& watched : cases) {
        SCOPED_TRACE(watched.name);
        // Every other flag of both players turns true first: none of them fires this condition.
        room->AssignBot();
        reports.clear();
        auto condition = watched.make(*this);
        condition->Initialize();
        // The addresses can be compared because both loops go over the same vector by reference.
        // Only the watched case's own flag stays down.
        for (const Case& other : cases)
            if (&other != &watched) other.raise(local(), opponent());
        RunFrames(5);
        EXPECT_TRUE(reports.empty());
        EXPECT_FALSE(condition->conditionHolds());
        condition->Destroy();
        // Its own flag already true at `Initialize`: the report comes with a later frame, and only once.
        room->AssignBot();
        watched.raise(local(), opponent());
        // The same object is initialised a second time after `Destroy`, so this also shows that a
        // condition can be used again.
        condition->Initialize();
        EXPECT_TRUE(reports.empty());
        EXPECT_FALSE(condition->conditionHolds());
        RunFrames(5);
        // The five frames leave room for repeated reports, and a single entry shows that the watch
        // stopped after the first.
        EXPECT_EQ(reports, std::vector<bool>{true});
        EXPECT_TRUE(condition->conditionHolds());
        condition->Destroy();
    }
    // A destroyed frame loop ends at its next frame.
    RunFrames(2);
}

TEST_F(MultiplayerEndConditionsTest, ADestroyedWatchNeverHoldsAndAFiredOneHoldsWithoutAListener) {
    auto forfeit = Watching<OpponentForfeitMultiplayer>();
    auto dead = Watching<OpponentDeadMultiplayer>();
    forfeit->Initialize();
    dead->Initialize();
    // Lets both watches run before they are destroyed, so the test covers stopping a running watch
    // and not just one that never began.
    RunFrames(2);
    forfeit->Destroy();
    dead->Destroy();
    opponent().SetForfeit();
    opponent().RequestDeath().Forget();
    RunFrames(5);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(forfeit->conditionHolds());
    EXPECT_FALSE(dead->conditionHolds());

    auto won = Watching<AllEnemiesDiedConditionMultiplayer>();
    // With the callback removed, only `conditionHolds` can show that the condition fired.
    won->ConditionStateChanged = nullptr;
    won->Initialize();
    local().RequestWin().Forget();
    RunFrames(3);
    EXPECT_TRUE(won->conditionHolds());
    won->Destroy();
    RunFrames(2);
}

TEST_F(MultiplayerEndConditionsTest, AReplayOfTheSameAssetFollowsTheRoomsNewPlayers) {
    auto lost = Watching<OpponentClearedMissionMultiplayer>();
    lost->Initialize();
    opponent().RequestWin().Forget();
    RunFrames(3);
    lost->Destroy();
    // The next match: new players, nothing held, and the new opponent's claim fires it again.
    room->AssignBot();
    // The bot is assigned before this call. In the opposite order the watch would start while the
    // old opponent, whose win is already claimed, is still in the room.
    lost->Initialize();
    RunFrames(3);
    EXPECT_FALSE(lost->conditionHolds());
    opponent().RequestWin().Forget();
    RunFrames(3);
    // The list is not cleared between the matches, so two entries mean one report for each.
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    lost->Destroy();
    RunFrames(2);
}

}  // namespace
}  // namespace Kelvo::PVP
