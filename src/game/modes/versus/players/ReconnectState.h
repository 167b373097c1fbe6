#pragma once
#include <cstdint>

namespace Kelvo::PVP {

/// How a player of a versus match has lost and regained the connection so far: across the relay against a
/// person, or as this device was sent away against a bot.
struct ReconnectState {
    bool isReconnecting = false;
    /// Real time since start-up when the current or last disconnect began.
    double disconnectTime = 0;
    int32_t reconnectCount = 0;
    /// Seconds spent away in the disconnects that have ended.
    double accumulatedDiscTime = 0;
};

}  // namespace Kelvo::PVP
