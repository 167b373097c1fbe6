#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/versus/ReconnectBudget.h"

namespace Kelvo::PVP {

class INetworkedPlayer;
class PlayerVsPlayerRoomManager;

/// The reconnection budget of a versus match, as it stands for the player who dropped last: how many
/// disconnections are left and how many seconds of being away, the running disconnection counted in.
class ReconnectStats : public Engine::Object {
public:
    static void Describe(Engine::Type<ReconnectStats>& type) { type.Name("Kelvo::PVP::ReconnectStats"); }
    ReconnectStats(Engine::Ref<PlayerVsPlayerRoomManager> roomManager, int32_t maxReconnects, float maxReconnectTime)
        : maxReconnects(maxReconnects), maxReconnectTime(maxReconnectTime), m_RoomManager(std::move(roomManager)) {}

    int32_t maxReconnects = 3;
    float maxReconnectTime = 30;
    /// The player who most recently started reconnecting; none at first.
    Engine::Ref<INetworkedPlayer> player;

    /// The budget as the relay judges it too.
    ReconnectBudget budget() const { return {maxReconnects, maxReconnectTime}; }
    int32_t remainingReconnects() const;
    float remainingTime() const;
    /// The player is this game's own.
    bool isLocal() const;
    /// Writes the disconnection report.
    void Log() const;

private:
    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
};

}  // namespace Kelvo::PVP
