#pragma once
#include <vector>

#include "game/mission/enemies/projectiles/DamagingProjectile.h"

namespace Kelvo {

class MolotovFireController;

/// A projectile that breaks into loose pieces when it dies: the thrown rock.
class DamagingProjectileSplittable : public DamagingProjectile {
public:
    static void Describe(Engine::Type<DamagingProjectileSplittable>& type);
    void Reset() override;

protected:
    void Awake() override;
    void OnDeath() override;

private:
    struct SplitInitialPosition {
        Engine::Ref<Engine::Rigidbody> rigidbody;
        Engine::Vector3 localPosition{0};
        Engine::Quaternion localRotation{1, 0, 0, 0};
    };

    Engine::Ref<Engine::GameObject> m_Splits;
    float m_SplitInheritedVelocity = 1;
    float m_SplitSeparationVelocity = 5;
    std::vector<SplitInitialPosition> m_SplitInitialPositions;
};

/// A bottle that leaves a burning patch where it breaks. It is reused only once the fire has burnt out.
class DamagingProjectileMolotov : public DamagingProjectileSplittable {
public:
    static void Describe(Engine::Type<DamagingProjectileMolotov>& type);
    void Reset() override;
    const Engine::Ref<MolotovFireController>& fire() const { return m_Fire; }

    float fireDamagePerSecond = 4;
    float fireDuration = 7;
    float fireRadius = 2.5f;

protected:
    bool canBePooled() const override;
    void OnDeath() override;

private:
    Engine::Ref<MolotovFireController> m_Fire;
};

}  // namespace Kelvo
