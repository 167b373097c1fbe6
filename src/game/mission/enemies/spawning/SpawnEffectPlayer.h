#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class ParticlesSystem;
class PlayerController;
class PooledParticle;
class SpawnPointBase;
class Zombie;

/// Makes enemies visibly and audibly arrive: each enemy a watched point releases is hidden, then grows to its
/// size inside a burst of its element's colour, with a spawn sound that thins out when many arrive at once.
/// Enemies a preload point places are already there, without any of it.
class SpawnEffectPlayer : public Engine::Component {
public:
    struct Particle {
        static void Describe(Engine::Type<Particle>& type);
        ElementType element = ElementType::None;
        Engine::Ref<PooledParticle> particle;
    };
    struct SoundEffectPlayInfo {
        float startTime = 0;
        Engine::Vector3 position{0};
    };
    static constexpr float m_ScaleModificatorPvPSpawn = 2.5f;

    static void Describe(Engine::Type<SpawnEffectPlayer>& type);
    void Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<ParticlesSystem> particlesSystem,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);

    void PlayEffectFor(const Engine::Ref<SpawnPointBase>& sender, const Engine::Ref<Zombie>& zombie);
    /// Plays the spawn sound unless one played a moment ago as near to the player or nearer.
    void TryPlaySoundEffectAt(Engine::Vector3 position);
    /// Watches every spawn point of the active scene, inactive ones included.
    void FindSpawnPoints();
    /// Watches every spawn point under this object, inactive ones included.
    void FindSpawnPointsInChildren();
    void ClearSpawnPoints() { m_SpawnPoints.clear(); }
    const std::vector<Engine::Ref<SpawnPointBase>>& spawnPoints() const { return m_SpawnPoints; }
    /// The spawn sounds of the last moment, the latest last.
    const std::vector<SoundEffectPlayInfo>& soundEffectPlayKnowledge() const { return m_SoundEffectPlayKnowledge; }

private:
    void OnEnable() override;
    void OnDisable() override;
    const Particle* ParticleFor(ElementType element) const;
    float PlanarDistanceToPlayer(Engine::Vector3 position) const;
    /// An enemy sent by the opponent comes with a larger burst.
    void EnlargeInnerPart(PooledParticle& particle);

    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_EffectSound;
    std::vector<Particle> m_Particles;
    std::vector<Engine::Ref<SpawnPointBase>> m_SpawnPoints;
    bool m_WatchChildren = false;
    float m_ScaleModificator = 1;
    float m_ZombieHideDuration = 0.1f;
    float m_ZombieScaleUpDuration = 0.6f;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    std::vector<SoundEffectPlayInfo> m_SoundEffectPlayKnowledge;
};

}  // namespace Kelvo
