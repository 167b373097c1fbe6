#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/introductions/IIntroducible.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class EventAggregator;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaBossMovement;
class ArenaBossSettings;
class ArenaConstants;
class DestroyableObjectPartIndicator;
class HealthBarBase;
class HudCamera;
class MissionModes;
class MissionStartedEvent;
class ParticlesSystem;
class PlayerController;
class SpawnProviderArena;
class ZombieSpawner;

/// The end of every arena run: one large enemy that comes at the mission's last wave with a beam and a warp,
/// floats along its path and, where authored, lets one of its parts be hurt at a time. Killed, it comes back at
/// once with more health, makes the continuing waves stronger and stays longer; when its time is up it leaves,
/// which ends the mission. The damage dealt to it over all its lives is the run's result.
class ArenaBoss : public Engine::Component, public IGameEntity, public IElementEntity, public IIntroducible {
public:
    enum class SwitchMode : int32_t { Random = 0, Cycle = 1 };

    /// A particle of the arrival, the departure or a teleport: its delay and its size.
    struct Effect {
        static void Describe(Engine::Type<Effect>& type);
        std::string particle;
        float particleDelay = 0;
        float particleScale = 1;
    };
    /// The growing or shrinking of the boss.
    struct ScaleEffect {
        static void Describe(Engine::Type<ScaleEffect>& type);
        float duration = 1;
        float delay = 0;
    };

    static constexpr float kTeleportWarpDelay = 0.2f;
    static constexpr float kTeleportWarpScale = 20;
    static constexpr float kTeleportScaleDuration = 0.4f;
    static constexpr float kTeleportScaleDelay = 0.15f;
    static constexpr float kShrunkScale = 0.001f;
    static constexpr float kDefaultLifeTime = 60;

    static void Describe(Engine::Type<ArenaBoss>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Ref<ZombieSpawner> spawner, Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                   Engine::Ref<PlayerController> player, Engine::Optional<Engine::Ref<HudCamera>> hudCamera,
                   Engine::Ref<MissionModes> missionModes);

    Engine::Ref<DestroyableObject> destroyableObject() const override;
    GameFaction gameFaction() const override { return GameFaction::Enemies; }
    ElementType elementType() const override { return m_ElementType; }

    /// The name that finds the boss's introduction: the authored one, else the object's.
    std::string typeName() const override;
    /// The box around the body's hit areas where they are now.
    Engine::Bounds visualBounds() const override;
    bool exactVisualBounds() const override { return m_ExactVisualBounds; }
    void exactVisualBounds(bool exact) override { m_ExactVisualBounds = exact; }
    Engine::Ref<Tarnwick::Core::SoundEntryBase> sound() const override { return {}; }

    /// Health of the current life over its maximum.
    float progress() const;
    /// Every finished life's maximum health, and what the current life has lost.
    double totalDealtDamage() const;
    double totalHp() const;
    float departureTime() const { return m_DepartureTime; }
    int32_t deaths() const { return m_Deaths; }
    bool hasArrived() const { return m_HasArrived; }
    bool switchVulnerableParts() const { return m_SwitchVulnerableParts; }
    /// The part that can be hurt now while parts switch.
    Engine::Ref<DestroyablePart> vulnerablePart() const { return m_VulnerablePart; }
    const Engine::Ref<Engine::Transform>& spawnPlace() const { return m_SpawnPlace; }
    void spawnPlace(Engine::Ref<Engine::Transform> place) { m_SpawnPlace = std::move(place); }
    const Engine::Ref<Engine::Transform>& lookTarget() const { return m_LookTarget; }
    void lookTarget(Engine::Ref<Engine::Transform> target) { m_LookTarget = std::move(target); }
    const Engine::Ref<SpawnProviderArena>& spawner() const { return m_Spawner; }
    /// How long one life may last at most, by the leader's weapon kind.
    float GetLifeMaxDuration() const;
    /// Wears the element's look, as it does from the mission's start.
    void ShowElement(ElementType element) {
        m_ElementType = element;
        ApplyLook();
    }
    /// For a boss made outside a mission: the arena's rules.
    void SetConstants(Engine::Ref<ArenaConstants> constants) { m_ArenaConstants = std::move(constants); }
    /// A debugging action: one hit of the whole health.
    void KillSelf();

    bool isTeleporting = false;
    Engine::Ref<Engine::Transform> teleportPositionsParent;
    /// Raised once the boss has left.
    Engine::Event<> Departured;

private:
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void ApplyLook();
    void GatherTeleportPositions();
    void OnWaveCompleted() { TryToSpawn(); }
    void TryToSpawn();
    void OnEntitySpawned(const Engine::Ref<IGameEntity>& entity);
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);
    float Constant(int id, float fallback) const;
    void SetupMissionDifficulty();
    void ShowHealthBar(bool shown);
    void FaceLookTarget();

    Engine::Task<> Arriving();
    Engine::Task<> Respawning();
    Engine::Task<> Departing();
    Engine::Task<> SwitchPosition();
    Engine::Task<> SwitchingVulnerableParts();
    Engine::Task<> SpawnParticlesEffect(Effect beam, Effect warp, Engine::Vector3 targetScale, float speed,
                                        ScaleEffect scale);
    Engine::Task<> PlayingParticleEffect(Effect effect, Engine::Vector3 position, float speed);
    Engine::Task<> PlayingScaleEffect(Engine::Vector3 targetScale, ScaleEffect scale);

    Engine::Ref<ArenaBossSettings> m_Settings;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Ref<HealthBarBase> m_HealthBar;
    Engine::Ref<ArenaBossMovement> m_ArenaBossMovement;
    bool m_SwitchVulnerableParts = false;
    Engine::Ref<DestroyableObjectPartIndicator> m_PartIndicator;
    SwitchMode m_SwitchMode = SwitchMode::Random;
    float m_DestroyablePartDuration = 5;
    Engine::Ref<Engine::Transform> m_SpawnPlace;
    Engine::Ref<Engine::Transform> m_LookTarget;
    Effect m_BeamShootEffect;
    Effect m_WarpEffect;
    ScaleEffect m_ScaleEffect;
    float m_SpawnDelay = 1;
    std::vector<Engine::Ref<Engine::Transform>> m_TeleportPositions;
    Engine::Vector3 m_LastTeleportPos{0};
    float m_TeleportEffectSpeed = 2.5f;
    /// The name and rule the HUD shows over the boss's progress, as translation keys.
    std::string m_BossNameId, m_BossRuleId;
    std::string m_HitParticle;
    std::string m_IntroductionName;
    bool m_ExactVisualBounds = false;

    Engine::Ref<ArenaConstants> m_ArenaConstants;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<SpawnProviderArena> m_Spawner;
    Engine::Disposable m_LoadEvent;
    int32_t m_Deaths = 0;
    double m_DealtDamage = 0;
    bool m_HasArrived = false;
    Engine::Ref<DestroyablePart> m_VulnerablePart;
    float m_DepartureTime = 0;
    ElementType m_ElementType = ElementType::None;
};

inline void Describe(Engine::EnumType<ArenaBoss::SwitchMode>& type) {
    KELVO_ENUM_VALUES(type, ArenaBoss::SwitchMode, Random, Cycle);
}

}  // namespace Kelvo
