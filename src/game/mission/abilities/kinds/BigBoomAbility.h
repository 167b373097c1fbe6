#pragma once
#include <functional>
#include <optional>

#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/weapons/ammo/MissileSetup.h"

namespace Kelvo {

class AlienTargeting;
class KelvoPool;
class Missile;
class ParticlesSystem;

/// Drops one huge bomb nose down from high above: on the crowd at the player's feet, else on the biggest group in
/// view (or beside it, when a roof stands over it), else on a point ahead. The blast spares the player's side.
class BigBoomAbility : public DamageAbility {
public:
    static void Describe(Engine::Type<BigBoomAbility>& type) {
        type.Name("Kelvo::BigBoomAbility").Base<DamageAbility>();
    }
    static constexpr float m_SpawnHeight = 15;
    static constexpr float m_MaximalBombDistance = 15;
    static constexpr const char* kPoolName = "missileBigBoom";
    /// What the downward test casts meet: the ground, obstacles and enemies.
    static constexpr uint32_t kDropMask = 0x40000101u;
    /// The least divisor of the smoke rate: a target far above the camera would make it endless or negative.
    static constexpr float kLeastRateDivisor = 0.5f;

    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

    /// The height of the ground a downward cast from above the point meets, or none.
    using GroundProbe = std::function<std::optional<float>(Engine::Vector3 point)>;
    /// Beside a target under a roof: from the target towards the camera's line along `forward`, in doubling steps,
    /// until the ground is found within 3 m of the target's height, a cast meets nothing, or the line is reached.
    static Engine::Vector3 FindClearSpot(Engine::Vector3 target, Engine::Vector3 camera, Engine::Vector3 forward,
                                         const GroundProbe& ground);
    /// The point `ahead` of the camera, or short of the first obstacle `hitDistance` along the way there.
    static Engine::Vector3 ShortOfObstacle(Engine::Vector3 camera, Engine::Vector3 ahead,
                                           std::optional<float> hitDistance);
    /// The bomb's smoke rate for a drop height value.
    static float TrailRate(float height, float fallSpeed);

    /// Where the bomb falls now, and the height value its smoke is reckoned by.
    std::pair<Engine::Vector3, float> ChooseDropPoint();
    const Engine::Ref<MissileSetup>& missileSetup() const { return m_MissileSetup; }

protected:
    Engine::Task<> LoadResourcesAsync() override;

private:
    Engine::Task<> StartAbilityWithDelay(Engine::Routine hands);
    void SpawnBomb();
    void AddElementParticleOnExplosion(Missile* missile);

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<MissileSetup> m_MissileSetup;
    Engine::Ref<BigBoomSetup> m_AbilitySetup;
};

}  // namespace Kelvo
