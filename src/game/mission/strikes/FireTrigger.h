#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/hud/InGameEffect.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"

namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HudCamera;
class KelvoPool;
class LocalDirectionMover;
class PlayerController;
class ZombieSpawner;

/// A fire strike: an aircraft flies over the player while guns placed in the level fire lethal shells at every
/// enemy, and whoever survives the shooting is killed outright. It is a checkpoint of the route that starts itself
/// when the player passes it, and a closing effect the mission's end can start; either way it runs once, and the
/// end screen may fade in once it is over.
class FireTrigger : public CheckPointBase, public IFadableInGameEffect, public IMissionLoadableAsset {
public:
    static void Describe(Engine::Type<FireTrigger>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<KelvoPool> pools,
                   Engine::Ref<Tarnwick::Core::SoundsManager> sounds,
                   Engine::Optional<Engine::Ref<HudCamera>> hudCamera, Engine::Ref<PlayerController> player);

    /// Height above the street's origin of the aircraft's flight line.
    static constexpr float kFlyOverWorldHeight = 25;
    /// The pause between two shots of the guns.
    static constexpr float kShotPause = 0.03f;

    bool showInMissionProgress() const override { return m_ShowInMissionProgress; }
    bool isPlaying() const override { return m_IsPlaying; }
    bool isReadyToFade() const override { return m_IsReadyToFade; }
    void StartPlaying() override { OnTriggered(); }
    void StopPlaying() override;
    /// The aircraft, so that the mission has it at hand before it starts.
    std::vector<Engine::AssetReference> GetMissionAssets() const override { return {m_Aircraft}; }
    KELVO_IN_GAME_EFFECT_EVENTS
    Engine::Event<> BecameFadable;

    /// The fire starts' targets, one group per fire start: each target, by its index, goes to the nearest start
    /// (the first of equally near ones).
    static std::vector<std::vector<size_t>> GroupTargets(const std::vector<Engine::Vector3>& fireStarts,
                                                         const std::vector<Engine::Vector3>& targets);
    const Engine::Ref<Engine::GameObject>& aircraft() const { return m_AircraftInstance; }
    int shotsFired() const { return m_ShotsFired; }

protected:
    void OnTriggered() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void LoadAircraft();
    void FlyOver();
    Engine::Task<> KillAll();
    Engine::Task<> StopLater();
    void FireFrom(Engine::Transform& fireStart, Engine::Vector3 direction);
    Engine::Vector3 RandomAim(Engine::Transform& fireStart) const;

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<KelvoPool> m_Pools;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundManager;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::AssetReference m_Aircraft;
    std::vector<Engine::Ref<Engine::Transform>> m_FireStarts;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_fireSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_flyoverSound;
    float m_FlyOverWorldHeight = kFlyOverWorldHeight;
    bool m_ShowInMissionProgress = false;
    bool m_IsTimeLimited = false;
    float m_Duration = 0;
    Engine::Routine m_KillAllRoutine;
    Engine::Ref<Engine::GameObject> m_AircraftInstance;
    Engine::Ref<LocalDirectionMover> m_AircraftInstnaceMover;
    bool m_IsPlaying = false;
    bool m_IsReadyToFade = false;
    int m_ShotsFired = 0;
};

}  // namespace Kelvo
