/*
 * Waits for the first boss to spawn and, when played, points the kill camera at it. The camera's
 * EffectStopped is wired to StopPlaying, so this effect ends with its camera, and stopping this
 * effect stops a camera that is still playing. Construct makes the subscriptions and OnDestroy
 * takes them back.
 */
#include "game/mission/camera/effects/FocusBossEndEffect.h"

#include "game/mission/camera/effects/LastKillCameraRotate.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

KELVO_REGISTER(FocusBossEndEffect);

void FocusBossEndEffect::Describe(Engine::Type<FocusBossEndEffect>& type) {
    type.Name("Kelvo::FocusBossEndEffect")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Field("m_SubEffect", &FocusBossEndEffect::m_SubEffect);
}

void FocusBossEndEffect::Construct(Engine::Ref<ZombieSpawner> zombieSpawner) {
    m_ZombieSpawner = std::move(zombieSpawner);
    m_WasPlayingBefore = false;
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Add(this, &FocusBossEndEffect::OnSpawned);
    if (m_SubEffect) m_SubEffect->EffectStopped.Add(this, &FocusBossEndEffect::StopPlaying);
}

void FocusBossEndEffect::OnDestroy() {
    if (m_SubEffect) m_SubEffect->EffectStopped.Remove(this, &FocusBossEndEffect::StopPlaying);
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &FocusBossEndEffect::OnSpawned);
}

void FocusBossEndEffect::OnSpawned(const Engine::Ref<Zombie>& enemy) {
    // An enemy without a type cannot be recognised as a boss and is passed over; listening goes
    // on.
    if (!enemy || !enemy->zombieType() ||
        enemy->zombieType()->enemyCharacterType != ZombieType::EnemyCharacterType::Boss)
        return;
    // Later bosses are ignored.
    m_Boss = enemy;
    m_ZombieSpawner->AlienSpawned.Remove(this, &FocusBossEndEffect::OnSpawned);
}

void FocusBossEndEffect::StartPlaying() {
    // m_WasPlayingBefore is not cleared by a stop, so a second start does nothing and raises no
    // events.
    if (m_IsPlaying || m_WasPlayingBefore) return;
    m_IsPlaying = m_WasPlayingBefore = true;
    if (m_SubEffect) {
        m_SubEffect->SetTarget(m_Boss);
        m_SubEffect->StartPlaying();
    }
    EffectStarted.Raise();
    // Without a camera there is nothing to wait for.
    if (!m_SubEffect) StopPlaying();
}

void FocusBossEndEffect::StopPlaying() {
    if (!m_IsPlaying) return;
    // Cleared before the camera is stopped: its EffectStopped calls back into this method, and the
    // guard above must end that inner call so the event is raised once.
    m_IsPlaying = false;
    if (m_SubEffect && m_SubEffect->isPlaying()) m_SubEffect->StopPlaying();
    EffectStopped.Raise();
}

}  // namespace Kelvo
