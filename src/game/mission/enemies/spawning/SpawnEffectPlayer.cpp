/*
 * Stages the arrival of enemies. While enabled it listens to the Spawned event of the points in
 * its list, and each event runs through PlayEffectFor: the element picks a particle, the enemy
 * shrinks to nothing and grows back, a burst sized to its body is shown, and a sound may play. The
 * sound step keeps a short memory of recent sounds so that a crowd does not play one for every
 * member.
 */
#include "game/mission/enemies/spawning/SpawnEffectPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "framework/core/log/LogBuilder.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointPreload.h"
#include "game/mission/enemies/spawning/SpawnPointVersusMinigame.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(SpawnEffectPlayer);

namespace {

// Sounds of arrivals closer together than this in time are one crowd's.
constexpr float kSoundWindow = 0.03f;
// Within the window a new sound must be this much farther from the player than every one that played.
constexpr float kSoundSpacing = 0.7f;

}  // namespace

void SpawnEffectPlayer::Particle::Describe(Engine::Type<Particle>& type) {
    type.Name("Kelvo::SpawnEffectPlayer::Particle")
        .Field("element", &Particle::element)
        .Field("particle", &Particle::particle);
}

void SpawnEffectPlayer::Describe(Engine::Type<SpawnEffectPlayer>& type) {
    type.Name("Kelvo::SpawnEffectPlayer")
        .Base<Engine::Component>()
        .Field("m_EffectSound", &SpawnEffectPlayer::m_EffectSound)
        .Field("m_Particles", &SpawnEffectPlayer::m_Particles)
        .Field("m_SpawnPoints", &SpawnEffectPlayer::m_SpawnPoints)
        .Field("watchChildren", &SpawnEffectPlayer::m_WatchChildren)
        .Field("m_ScaleModificator", &SpawnEffectPlayer::m_ScaleModificator)
        .Field("m_ZombieHideDuration", &SpawnEffectPlayer::m_ZombieHideDuration)
        .Field("m_ZombieScaleUpDuration", &SpawnEffectPlayer::m_ZombieScaleUpDuration);
}

void SpawnEffectPlayer::Construct(Ref<PlayerController> playerController, Ref<ParticlesSystem> particlesSystem,
                                  Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_PlayerController = std::move(playerController);
    m_ParticlesSystem = std::move(particlesSystem);
    m_SoundsManager = std::move(soundsManager);
}

// Only replaces the list. Subscribing happens in OnEnable, and OnDisable unsubscribes just from
// the points listed at that time, so the list should change while this component is disabled.
void SpawnEffectPlayer::FindSpawnPoints() {
    m_SpawnPoints.clear();
    for (const Ref<Engine::GameObject>& root : Engine::SceneManager::active().roots())
        for (Ref<SpawnPointBase>& point : root->GetComponentsInChildren<SpawnPointBase>(true))
            m_SpawnPoints.push_back(std::move(point));
}

void SpawnEffectPlayer::FindSpawnPointsInChildren() { m_SpawnPoints = GetComponentsInChildren<SpawnPointBase>(true); }

void SpawnEffectPlayer::OnEnable() {
    // A list that is already filled wins over the search, and points found by an earlier enable
    // are used again.
    if (m_WatchChildren && m_SpawnPoints.empty()) FindSpawnPointsInChildren();
    for (const auto& point : m_SpawnPoints) {
        // One missing point is logged and skipped, so the points after it are still subscribed.
        if (!point) {
            Engine::Log::Error("SpawnEffectPlayer Could not subscribe to a null object event");
            continue;
        }
        point->Spawned.Add(this, &SpawnEffectPlayer::PlayEffectFor);
    }
}

// Walks the same list as OnEnable to undo its subscriptions. A point destroyed earlier has nothing
// left to unsubscribe from and is only logged.
void SpawnEffectPlayer::OnDisable() {
    for (const auto& point : m_SpawnPoints) {
        if (point) {
            point->Spawned.Remove(this, &SpawnEffectPlayer::PlayEffectFor);
            continue;
        }
        Tarnwick::Core::LogBuilder::New("Spawn", true)
            .Append("SpawnPointBase object has been destroyed")
            .Append(fmt::format("before this({}) object has been disabled.", gameObject().name()))
            .AppendLine()
            .PublishAsInfo();
    }
}

// The first entry for an element wins. The pointer leads into m_Particles, so it holds only until
// that vector changes.
const SpawnEffectPlayer::Particle* SpawnEffectPlayer::ParticleFor(ElementType element) const {
    for (const Particle& entry : m_Particles)
        if (entry.element == element) return &entry;
    return nullptr;
}

void SpawnEffectPlayer::PlayEffectFor(const Ref<SpawnPointBase>& sender, const Ref<Zombie>& zombie) {
    const Particle* entry = ParticleFor(zombie->elementType());
    // Leaving before the scale is touched matters: an enemy of a preload point, or of an element
    // without an entry, stays at full size, with no burst and no sound.
    if (!entry || sender.Is<SpawnPointPreload>()) return;
    // Measured at full size: a body scaled to nothing has no size.
    const Engine::Bounds body = zombie->GetBodyBounds();
    // The diagonal of the body's box. Extents of (0.5, 1, 0.5) double to (1, 2, 1), whose length
    // is about 2.45, and the factor of 1 keeps that as the burst's scale.
    const float size = glm::length(body.extents * 2.f) * m_ScaleModificator;
    // Read before ScaleToZero, which would otherwise leave nothing to grow back to. Only x is used
    // as the target, so the enemy's scale is taken to be the same on all axes.
    const Engine::Vector3 scale = zombie->scale();
    zombie->ScaleToZero();
    zombie->ScaleTo(scale.x, m_ZombieScaleUpDuration, m_ZombieHideDuration);
    if (m_ParticlesSystem && entry->particle) {
        // The pool for a particle is added on its first use, so no setup is needed for the entries
        // beforehand.
        if (!m_ParticlesSystem->ContainsParticlePool(entry->particle))
            m_ParticlesSystem->AddPooledParticleToPool(entry->particle);
        PooledParticleParameters parameters;
        parameters.scale = Engine::Vector3(size);
        auto shown = m_ParticlesSystem->ShowParticle(entry->particle, zombie->transform().position(),
                                                     Engine::Quaternion(1, 0, 0, 0), parameters);
        if (shown && sender.Is<SpawnPointVersusMinigame>()) EnlargeInnerPart(*shown);
    }
    TryPlaySoundEffectAt(zombie->transform().position());
}

void SpawnEffectPlayer::EnlargeInnerPart(PooledParticle& particle) {
    if (particle.transform().childCount() == 0) return;
    Engine::Transform& inner = particle.transform().GetChild(0);
    inner.SetLocalScale(inner.localScale() * m_ScaleModificatorPvPSpawn);
}

// Height is ignored, so an enemy straight above the player is at distance 0. Without a player the
// distance is measured from the world's origin.
float SpawnEffectPlayer::PlanarDistanceToPlayer(Engine::Vector3 position) const {
    Engine::Vector3 player(0);
    if (m_PlayerController)
        player = m_PlayerController->orientationParent() ? m_PlayerController->orientationParent()->position()
                                                         : m_PlayerController->transform().position();
    return glm::length(Engine::Vector2(position.x - player.x, position.z - player.z));
}

// Within the window a sound plays only if it is at least kSoundSpacing nearer to the player than
// each one remembered. With one played at distance 10, an arrival at 9.5 stays silent because 10
// is below 10.2, while one at 9 plays because 10 is not below 9.7.
void SpawnEffectPlayer::TryPlaySoundEffectAt(Engine::Vector3 position) {
    const float now = static_cast<float>(Engine::Time::time());
    const float distance = PlanarDistanceToPlayer(position);
    // Running backwards lets an expired entry be overwritten by the last one, which has already
    // been checked, and the last slot dropped. No entry is skipped, but the order of the list is
    // not kept.
    for (size_t i = m_SoundEffectPlayKnowledge.size(); i-- > 0;) {
        const SoundEffectPlayInfo& played = m_SoundEffectPlayKnowledge[i];
        if (now - played.startTime > kSoundWindow) {
            m_SoundEffectPlayKnowledge[i] = m_SoundEffectPlayKnowledge.back();
            m_SoundEffectPlayKnowledge.pop_back();
            continue;
        }
        // Both distances use the player's present position, so they stay comparable when the
        // player has moved since.
        if (PlanarDistanceToPlayer(played.position) < distance + kSoundSpacing) return;
    }
    if (m_SoundsManager && m_EffectSound) m_SoundsManager->PlayEffect(position, m_EffectSound, 0, false, false, 1);
    // Reached only by arrivals that were not silenced, so silent ones do not hold back later
    // sounds.
    m_SoundEffectPlayKnowledge.push_back({now, position});
}

}  // namespace Kelvo
