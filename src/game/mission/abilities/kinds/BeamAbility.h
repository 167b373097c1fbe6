#pragma once
#include <optional>

#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

class AlienTargeting;
class KelvoPool;

/// The visible beam: a pooled column of light with its burning point of impact. It takes the ability's colour,
/// and shrinks its impact away when the sweep ends.
class BeamAbilityComponent : public Engine::Component {
public:
    static void Describe(Engine::Type<BeamAbilityComponent>& type) {
        type.Name("Kelvo::BeamAbilityComponent")
            .Base<Engine::Component>()
            .Field("particleTransform", &BeamAbilityComponent::m_ParticleTransform);
    }
    static constexpr float kFinishSeconds = 0.4f;

    /// The start colour of every particle system of the beam.
    void ChangeColor(Engine::Color color);
    /// Shrinks the impact to nothing, then gives it back its size for the next use.
    Engine::Task<> AnimationFinish();

private:
    Engine::Ref<Engine::GameObject> m_ParticleTransform;
};

/// A beam from the sky that lands before the biggest group and sweeps forward across it for the item's time,
/// burning every enemy part near its point of impact every 0.3 s; the item's damage is spread over the sweep.
class BeamAbility : public AbstractAbilityOf<BeamAbilitySetup> {
public:
    static void Describe(Engine::Type<BeamAbility>& type) { type.Name("Kelvo::BeamAbility").Base<AbstractAbility>(); }
    static constexpr float kDamageInterval = 0.3f;
    /// What the beam lands on: the ground and obstacles.
    static constexpr uint32_t kGroundMask = 257u;
    /// Without ground to meet, the beam looks this far for the walkable mesh, in its areas.
    static constexpr float kWalkableSearch = 3;
    static constexpr uint32_t kWalkableAreas = 9;
    /// The most colliders one burn reads.
    static constexpr size_t kMaxColliders = 32;

    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

    /// The sweep's start and end for a camera at `camera` looking along `forward`: just before the middle of the
    /// biggest group's bounds, or 1 m ahead without a group.
    std::pair<Engine::Vector3, Engine::Vector3> ChooseSweep(Engine::Vector3 camera, Engine::Vector3 forward);
    /// Where the beam over a point of its sweep lands: the first ground below that does not let missiles through,
    /// else the walkable mesh near the point; none over a void.
    static std::optional<Engine::Vector3> PointOfImpact(Engine::Vector3 sweepPoint);
    /// Burns every enemy part within the radius of the point, once per part.
    void Damage(Engine::Vector3 position, float damageAmount);
    float totalDamage() const { return m_Damage; }
    float time() const { return m_Time; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    virtual void Setup(const Engine::Ref<IAbilityItem>& abilityItem);

private:
    Engine::Task<> StartAbilityWithDelay(Engine::Routine hands);
    Engine::Task<> DoRayCasting(Engine::Vector3 startPos, Engine::Vector3 endPoint);

    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<KelvoPool> m_Pool;
    float m_Damage = 0;
    float m_Time = 0;
};

}  // namespace Kelvo
