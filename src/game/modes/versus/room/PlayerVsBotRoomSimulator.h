#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Engine {
class Random;
}

namespace Kelvo {
class MissionManager;
class MissionStartedEvent;
}  // namespace Kelvo

namespace Kelvo::PVP {

class PlayerVsPlayerRoomManager;

/// What the relay would do in a match against a bot: the game sent away is the local player's connection lost,
/// and its return, a short while later, the connection back; so that the reconnect rules hold against a bot too.
class PlayerVsBotRoomSimulator : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsBotRoomSimulator>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotRoomSimulator").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager);

    /// Real seconds a connection takes to come back once the game is back, at the least and at the most.
    static constexpr float kShortestReturn = 2;
    static constexpr float kLongestReturn = 4;

    Engine::Task<> InitAsync() override;
    void OnApplicationPause(bool paused) override;

    bool isSimulating() const { return m_Simulating; }
    /// The draws of the return's delay; the shared generator when none is set.
    void SetRandom(Engine::Random* random) { m_Random = random; }

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    Engine::Task<> Simulate(bool paused);
    Engine::Random& random() const;

    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Random* m_Random = nullptr;
    bool m_Simulating = false;
};

}  // namespace Kelvo::PVP
