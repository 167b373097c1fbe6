#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class IGameEntity;
class IKillableEntity;
class MissionEndedEvent;
class MissionStartedEvent;
class PlayerController;
class Zombie;
class ZombieSpawner;

/// The enemies the player has seen. While a mission runs it looks out every 0.3 s of real time with a few
/// sphere casts from the camera, each into another sector of the view; an enemy once seen stays seen until it
/// dies or the mission ends.
class ZombieDetector : public Engine::Component {
public:
    static constexpr double kTickSeconds = 0.3;
    static constexpr int kPicksPerTick = 3;
    static constexpr int kSectors = 12;
    static constexpr float kSphereRadius = 0.35f;
    static constexpr float kCastRange = 500;

    static void Describe(Engine::Type<ZombieDetector>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator, Engine::Ref<ZombieSpawner> spawner,
                   Engine::Ref<PlayerController> player);

    /// Seen enemies within the distance of the player, measured on the ground.
    std::vector<Engine::Ref<Zombie>> GetAliensWithinRange(float distance) const;
    /// Every enemy entity in play within the distance on the ground, seen or not; an arena boss always.
    std::vector<Engine::Ref<IGameEntity>> GetEnemiesWithinRange(float distance) const;
    bool HasDetectedAlien(const Engine::Ref<Zombie>& zombie) const;
    int visibleAlienCount() const { return static_cast<int>(m_DetectedZombies.size()); }
    const std::vector<Engine::Ref<Zombie>>& detectedZombies() const { return m_DetectedZombies; }

    /// The sector of a direction: its signed angle from the centre of the yaw range, over 12 sectors.
    static int SectorOf(float angleFromCentre, float yawWidth);
    /// One look-out: up to three casts at enemies not yet seen.
    void CheckOnce();

    Engine::Event<const Engine::Ref<Zombie>&> ZombieDetected;
    Engine::Event<const Engine::Ref<Zombie>&> ZombieLost;

private:
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAlienDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    Engine::Task<> CheckAlienVisualContact();
    void CastAt(const Engine::Vector3& origin, const Engine::Vector3& direction);
    void Detect(const Engine::Ref<Zombie>& zombie);

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Disposable m_MissionStartEvent;
    Engine::Disposable m_MissionEndEvent;
    Engine::Routine m_DetectionCoroutine;
    /// In the order they were seen.
    std::vector<Engine::Ref<Zombie>> m_DetectedZombies;
    std::vector<Engine::Ref<Zombie>> m_TempAlienList;
    std::array<Engine::PhysicsHit, 32> m_TempRaycastHits;
    std::array<bool, kSectors> m_TempCoveredAngles{};
};

}  // namespace Kelvo
