/*
 * Watches one flag of the room's players and reports once it turns true. Initialize starts one of
 * two coroutines, a single wait or a frame loop, and both read the flag through FlagHolds and
 * report through Fire. The derived conditions supply the flag and may choose the loop. A
 * cancellation token, renewed at each Initialize, ties a coroutine to its own match.
 */
#include "game/modes/versus/conditions/MultiplayerEndConditions.h"

#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerEndCondition);
KELVO_REGISTER(AllEnemiesDiedConditionMultiplayer);
KELVO_REGISTER(OpponentClearedMissionMultiplayer);
KELVO_REGISTER(OpponentDeadMultiplayer);
KELVO_REGISTER(OpponentForfeitMultiplayer);
KELVO_REGISTER(PlayerDiedConditionMultiplayer);
KELVO_REGISTER(PlayerForfeitMultiplayer);

void MultiplayerEndCondition::Initialize() {
    // The mode's asset outlives a match: a replay starts from nothing held, and an earlier watch ends.
    Destroy();
    SetHolds(false);
    // Destroy leaves the cancelled source in place, so each start needs a new one; the earlier
    // coroutine keeps its own cancelled token.
    m_Cancel.emplace();
    const Engine::CancellationToken token = m_Cancel->Token();
    (watch() == Watch::WaitUntil ? WaitUntilHolds(token) : LoopUntilHolds(token)).Forget();
}

void MultiplayerEndCondition::Destroy() {
    if (m_Cancel) m_Cancel->Cancel();
}

// A missing room or player counts as a flag not set, so a watch may start before both players are
// there.
bool MultiplayerEndCondition::FlagHolds() const {
    if (!m_PlayerRoomManager) return false;
    const auto& local = m_PlayerRoomManager->localPlayerProgress();
    const auto& opponent = m_PlayerRoomManager->opponentPlayerProgress();
    return local && opponent && Watched(*local, *opponent);
}

void MultiplayerEndCondition::Fire() {
    // Set before the event, so a listener that reads the condition already sees it hold.
    SetHolds(true);
    if (ConditionStateChanged) ConditionStateChanged(true);
}

Engine::Task<> MultiplayerEndCondition::WaitUntilHolds(Engine::CancellationToken token) {
    try {
        // The flag is first read in the next frame's update.
        co_await Engine::Wait::NextFrame(token);
        co_await Engine::Wait::Until([this] { return FlagHolds(); }, token);
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // Stands outside the try, reached only when both waits ended without cancellation.
    Fire();
}

Engine::Task<> MultiplayerEndCondition::LoopUntilHolds(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Waits without the token, so cancellation shows in the checks around it and not as an
        // exception.
        co_await Engine::Wait::NextFrame();
        // A watch destroyed while it waited for the frame reads nothing more.
        if (token.IsCancellationRequested() || !FlagHolds()) continue;
        // Ends a watch that has already fired, without raising the event again. For
        // OpponentDeadMultiplayer this is the check a frame after firing; should the flag have
        // dropped by then, the loop runs on until it is set again.
        if (conditionHolds()) co_return;
        Fire();
        if (!checksAgainAfterFiring()) co_return;
    }
}

bool AllEnemiesDiedConditionMultiplayer::Watched(const INetworkedPlayer& local, const INetworkedPlayer&) const {
    return local.won();
}

bool OpponentClearedMissionMultiplayer::Watched(const INetworkedPlayer&, const INetworkedPlayer& opponent) const {
    return opponent.won();
}

bool OpponentDeadMultiplayer::Watched(const INetworkedPlayer&, const INetworkedPlayer& opponent) const {
    return opponent.dead();
}

bool OpponentForfeitMultiplayer::Watched(const INetworkedPlayer&, const INetworkedPlayer& opponent) const {
    return opponent.forfeit();
}

bool PlayerDiedConditionMultiplayer::Watched(const INetworkedPlayer& local, const INetworkedPlayer&) const {
    return local.dead();
}

bool PlayerForfeitMultiplayer::Watched(const INetworkedPlayer& local, const INetworkedPlayer&) const {
    return local.forfeit();
}

}  // namespace Kelvo::PVP
