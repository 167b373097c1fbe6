#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameCamera;
class ParticlesSystem;
class PlayerController;

/// A blast that hurts every destroyable object in its radius once: in full close to its centre, half further
/// out and a quarter at the edge, scaled by whether the target fights on the source's side. It sounds, shows its
/// pooled particle, shakes the camera by the player's distance and gives the phone a small vibration.
// TODO(props): glass in the radius breaks once glass exists.
class ExplosiveAmmoSetup;
class SettingsManager;

class DamageExplosion : public Engine::Component {
public:
    static void Describe(Engine::Type<DamageExplosion>& type);
    /// The camera shake of a blast of strength 1 at the player's place.
    static constexpr float kShakeScale = 0.04f;
    /// The sound layer of blasts.
    static constexpr int kSoundLayer = 2;
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds, Engine::Ref<PlayerController> player,
                   Engine::Ref<ParticlesSystem> particles, Engine::Optional<Engine::Ref<SettingsManager>> settings);

    /// Explodes at a place, crediting the source; returns how many objects it hit.
    int ExplodeAtPlace(Engine::Vector3 position, Engine::Ref<IGameEntity> damageFrom, ElementType damageElement,
                       int32_t damageType);
    int Explode(Engine::Ref<IGameEntity> damageFrom, ElementType damageElement, int32_t damageType);
    /// The share of `damage` a target takes: by the rate of its side against the source's (no side on either end
    /// counts as one side), and by its distance band, `relativeDistance` being its nearest point's distance over
    /// the radius.
    float DamageFactor(GameFaction sourceSide, GameFaction targetSide, float relativeDistance) const;
    /// Goes off at a place as a dropped or thrown explosive of `setup` with `blastDamage`, crediting the source.
    void ExplodeAs(const ExplosiveAmmoSetup& setup, float blastDamage, Engine::Vector3 position,
                   Engine::Ref<IGameEntity> damageFrom);

    float damage = 100;
    float explosionRadius = 2;
    float friendlyDamageRate = 1;
    float opponentDamageRate = 1;
    float damageRangeFull = 0.6f;
    float damageRangeHalf = 0.8f;
    uint32_t hitMask = 0x40000301u;
    float cameraShakeStrength = 1;
    float cameraShakeDuration = 0.5f;
    /// The scene's pooled particle shown where it goes off.
    std::string particleName;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> explodeSound;

private:
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<ParticlesSystem> m_Particles;
    Engine::Ref<SettingsManager> m_SettingsManager;
};

}  // namespace Kelvo
