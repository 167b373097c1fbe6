#pragma once
#include "game/mission/enemies/projectiles/DamagingProjectile.h"

namespace Kelvo {

class DamageExplosion;

/// A barrel thrown by an ally: it cannot be shot down on its way and explodes where it lands.
class DamagingProjectileBarrel : public DamagingProjectile {
public:
    static void Describe(Engine::Type<DamagingProjectileBarrel>& type) {
        type.Name("Kelvo::DamagingProjectileBarrel")
            .Base<DamagingProjectile>()
            .Field("explosion", &DamagingProjectileBarrel::m_Explosion);
    }
    void Setup(float damage);

protected:
    void Awake() override;
    void DoDamage(const Engine::Ref<Engine::Collider>& collider, Engine::Vector3 impactPoint,
                  Engine::Ref<DestroyablePart> part) override;

private:
    Engine::Ref<DamageExplosion> m_Explosion;
};

}  // namespace Kelvo
