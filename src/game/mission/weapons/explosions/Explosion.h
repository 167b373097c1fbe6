#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Engine {
class Collider;
}

namespace Kelvo {

class DestroyableObject;
class IWeapon;
class ParticlesSystem;
class PlayerController;
class SettingsManager;

/// A blast of anything that blows up: it sounds, breaks the panes of glass it reaches, strikes every destroyable
/// object in its radius once through the rule of its kind, shakes the camera by the player's distance, gives the
/// phone a small vibration and shows its pooled particle. Its owners set its radius, shake and mask before each use.
class Explosion : public Engine::Component {
public:
    static void Describe(Engine::Type<Explosion>& type);
    /// The sound layer of blasts.
    static constexpr int kSoundLayer = 2;
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds, Engine::Ref<PlayerController> player,
                   Engine::Ref<ParticlesSystem> particles, Engine::Optional<Engine::Ref<SettingsManager>> settings);

    /// Goes off where it stands, crediting the source, with no weapon; returns how many objects it struck.
    int Explode(Engine::Ref<IGameEntity> damageFrom, ElementType damageElement, int32_t damageType);
    /// Goes off where it stands for a weapon, crediting the weapon's owner.
    int Explode(Engine::Ref<IWeapon> weapon, ElementType damageElement, int32_t damageType);
    int ExplodeAtPlace(Engine::Vector3 position, Engine::Ref<IGameEntity> damageFrom, ElementType damageElement,
                       int32_t damageType) {
        return ExplodeAtPlace(position, std::move(damageFrom), damageElement, {}, damageType);
    }
    virtual int ExplodeAtPlace(Engine::Vector3 position, Engine::Ref<IGameEntity> damageFrom, ElementType damageElement,
                               Engine::Ref<IWeapon> weapon, int32_t damageType);
    /// Strikes one object through the collider of it that the sphere met last; true when that killed it.
    virtual bool DealDamage(const Engine::Ref<DestroyableObject>& object, const Engine::Collider& collider,
                            Engine::Vector3 explosionPosition, const Engine::Ref<IGameEntity>& damageFrom,
                            int nrOfDamaged, ElementType damageElement, const Engine::Ref<IWeapon>& weapon,
                            int32_t damageType) = 0;
    /// Shakes the player's camera by `coefficient` of the blast's strength.
    void CameraShake(float coefficient);
    /// Shakes the player's camera for a blast this far away.
    virtual void CameraShakeDistance(float distance);

    float explosionRadius = 2;
    float shakeCoeficient = 1;
    float shakeDuration = 0.5f;
    uint32_t hitMask = 0x40000301u;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> explodeSound;
    /// The scene's pooled particle shown where it goes off.
    std::string particleName;

protected:
    /// The shake's share for a blast this far away, by the kind's reach: full within √reach metres.
    static float ShakeCoefficient(float distance, float reach);
    /// The hit a blast deals an object through one of its colliders, with no damage yet: it pushes the object
    /// away from the blast and up, and lands on the collider's point nearest to the blast.
    static DamageInfo HitRecord(const DestroyableObject& object, const Engine::Collider& collider,
                                Engine::Vector3 explosionPosition, const Engine::Ref<IGameEntity>& damageFrom,
                                int nrOfDamaged, ElementType damageElement, int32_t damageType);

private:
    /// Breaks a pane the blast reaches, pushing it away from the blast; false for anything but a pane.
    static bool BreakGlass(const Engine::Collider& collider, Engine::Vector3 position);

    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ParticlesSystem> m_ParticleSystem;
    Engine::Ref<SettingsManager> m_SettingsManager;
};

}  // namespace Kelvo
