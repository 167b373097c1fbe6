#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/inject/Container.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/mission/runtime/conditions/IMissionEndCondition.h"

namespace Kelvo::PVP {

class INetworkedPlayer;
class PlayerVsPlayerRoomManager;

/// An end of a versus match: it holds once one flag of one of the room's two players turns true, whether that
/// player is a person across the relay or the bot of this device. The players are looked up at every check, so a
/// player the room replaces is followed. The first check comes a frame after `Initialize`, never inside it; a
/// cancelled watch reports nothing.
class MultiplayerEndCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<MultiplayerEndCondition>& type) {
        type.Name("Kelvo::PVP::MultiplayerEndCondition").Base<IMissionEndCondition>();
    }
    /// A scene without a room (a test scene) leaves the condition without one: it never holds.
    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> playerRoomManager) {
        m_PlayerRoomManager = std::move(playerRoomManager.value);
    }
    void Initialize() override;
    void Destroy() override;

protected:
    /// How the watch runs: waiting until the flag holds, or checking it in a frame loop of its own.
    enum class Watch { WaitUntil, FrameLoop };

    /// The watched flag, read from the room's players as they are now.
    virtual bool Watched(const INetworkedPlayer& local, const INetworkedPlayer& opponent) const = 0;
    virtual Watch watch() const { return Watch::WaitUntil; }
    /// A frame-loop watch that, once fired, checks once more a frame later before it ends.
    virtual bool checksAgainAfterFiring() const { return false; }

private:
    bool FlagHolds() const;
    Engine::Task<> WaitUntilHolds(Engine::CancellationToken token);
    Engine::Task<> LoopUntilHolds(Engine::CancellationToken token);
    void Fire();

    Engine::Ref<PlayerVsPlayerRoomManager> m_PlayerRoomManager;
    std::optional<Engine::CancellationSource> m_Cancel;
};

/// The local player's win claim was granted: the match is won.
class AllEnemiesDiedConditionMultiplayer : public MultiplayerEndCondition {
public:
    static void Describe(Engine::Type<AllEnemiesDiedConditionMultiplayer>& type) {
        type.Name("Kelvo::PVP::AllEnemiesDiedConditionMultiplayer").Base<MultiplayerEndCondition>();
    }

protected:
    bool Watched(const INetworkedPlayer& local, const INetworkedPlayer& opponent) const override;
};

/// The opponent's win claim was granted: the match is lost.
class OpponentClearedMissionMultiplayer : public MultiplayerEndCondition {
public:
    static void Describe(Engine::Type<OpponentClearedMissionMultiplayer>& type) {
        type.Name("Kelvo::PVP::OpponentClearedMissionMultiplayer").Base<MultiplayerEndCondition>();
    }

protected:
    bool Watched(const INetworkedPlayer& local, const INetworkedPlayer& opponent) const override;
    Watch watch() const override { return Watch::FrameLoop; }
};

/// The opponent's death claim was granted: the match is won.
class OpponentDeadMultiplayer : public MultiplayerEndCondition {
public:
    static void Describe(Engine::Type<OpponentDeadMultiplayer>& type) {
        type.Name("Kelvo::PVP::OpponentDeadMultiplayer").Base<MultiplayerEndCondition>();
    }

protected:
    bool Watched(const INetworkedPlayer& local, const INetworkedPlayer& opponent) const override;
    Watch watch() const override { return Watch::FrameLoop; }
    bool checksAgainAfterFiring() const override { return true; }
};

/// The opponent gave up: the match is won.
class OpponentForfeitMultiplayer : public MultiplayerEndCondition {
public:
    static void Describe(Engine::Type<OpponentForfeitMultiplayer>& type) {
        type.Name("Kelvo::PVP::OpponentForfeitMultiplayer").Base<MultiplayerEndCondition>();
    }

protected:
    bool Watched(const INetworkedPlayer& local, const INetworkedPlayer& opponent) const override;
};

/// The local player's death claim was granted.
class PlayerDiedConditionMultiplayer : public MultiplayerEndCondition {
public:
    static void Describe(Engine::Type<PlayerDiedConditionMultiplayer>& type) {
        type.Name("Kelvo::PVP::PlayerDiedConditionMultiplayer").Base<MultiplayerEndCondition>();
    }

protected:
    bool Watched(const INetworkedPlayer& local, const INetworkedPlayer& opponent) const override;
};

/// The local player gave up.
class PlayerForfeitMultiplayer : public MultiplayerEndCondition {
public:
    static void Describe(Engine::Type<PlayerForfeitMultiplayer>& type) {
        type.Name("Kelvo::PVP::PlayerForfeitMultiplayer").Base<MultiplayerEndCondition>();
    }

protected:
    bool Watched(const INetworkedPlayer& local, const INetworkedPlayer& opponent) const override;
};

}  // namespace Kelvo::PVP
