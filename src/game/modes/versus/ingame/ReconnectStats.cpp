/*
 * Reads the tracked player's reconnect state anew on each call and has the budget work out what is
 * left, so nothing here goes stale while a disconnection runs. Without a player both limits come
 * back whole.
 */
#include "game/modes/versus/ingame/ReconnectStats.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(ReconnectStats);

int32_t ReconnectStats::remainingReconnects() const {
    return player ? budget().RemainingReconnects(player->reconnectState().reconnectCount) : maxReconnects;
}

float ReconnectStats::remainingTime() const {
    if (!player) return maxReconnectTime;
    const ReconnectState& state = player->reconnectState();
    // Only a running disconnection is charged on top of the finished ones.
    const double away = state.isReconnecting ? Engine::Time::realtimeSinceStartup() - state.disconnectTime : 0;
    // Finished and running time go in separately: 5 s from earlier drops and 4 s into this one are
    // passed as 5 and 4.
    return static_cast<float>(budget().RemainingTime(state.accumulatedDiscTime, away));
}

bool ReconnectStats::isLocal() const {
    // Compares the objects, not ids; false without a player or room manager.
    return player && m_RoomManager && m_RoomManager->localPlayerProgress().get() == player.get();
}

void ReconnectStats::Log() const {
    std::string report = "#PVP#Disconnection info:\n";
    if (!player) {
        report += "{No player}\n";
    } else {
        const ReconnectState& state = player->reconnectState();
        // The label disconnectTime shows the accumulated seconds, disconnectTimeMark the start of
        // the last drop.
        report += fmt::format(
            "remainingTime: {}\nremainingReconnects: {}\nplayer: {}\nplayer.reconnectCount: {}\n"
            "player.disconnectTime: {}\nplayer.disconnectTimeMark: {}\n",
            remainingTime(), remainingReconnects(), isLocal() ? "THIS" : "OTHER", state.reconnectCount,
            state.accumulatedDiscTime, state.disconnectTime);
    }
    Engine::Log::Info("{}", report);
}

}  // namespace Kelvo::PVP
