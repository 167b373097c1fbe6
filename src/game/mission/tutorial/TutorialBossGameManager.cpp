/*
 * Runs the lesson on shooting down a boss's thrown rocks as a loop over throws. A spawn event
 * supplies the boss, whose behaviour then reports each projectile, and both handlers only store
 * references that the routine polls. For each throw the routine slows time, follows the rock until
 * it is gone, restores full speed and decides whether the player shot it down. Only a rock shot
 * down ends the loop, after which auto-play returns and completion is saved. The listeners are
 * dropped when the tutorial finishes.
 */
#include "game/mission/tutorial/TutorialBossGameManager.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/throwers/ThrowerZombieBehaviour.h"
#include "game/mission/enemies/projectiles/DamagingProjectile.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/mission/weapons/view/WeaponRenderer.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialBossGameManager);

namespace {

constexpr float kSlowScale = 0.4f;
constexpr float kRampSeconds = 0.3f;
constexpr float kFasterFiring = 2.5f;
constexpr int kSpringSteps = 3;
constexpr double kAfterThrowSeconds = 0.02;

}  // namespace

void TutorialBossGameManager::Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> zombieSpawner,
                                        Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                                        Engine::Optional<Engine::Ref<AutoPlay>> autoPlay) {
    m_ZombieSpawner = std::move(zombieSpawner.value);
    m_TimeScaler = std::move(timeScaler.value);
    m_AutoPlay = std::move(autoPlay.value);
}

std::string TutorialBossGameManager::tutorialId() const { return TutorialData::TUT_BOSS_TUTORIAL_ID; }

bool TutorialBossGameManager::CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const {
    if (!mission || !mission->isBoss()) return false;
    if (!m_TutorialManager || !m_TutorialManager->data() ||
        m_TutorialManager->data()->completedBossThrowTutorialMission())
        return false;
    // Being a boss mission is not enough: it must also be a campaign mission whose display number,
    // not its id, equals the tutorial's.
    const auto campaign = mission.As<CampaignMission>();
    return campaign && campaign->displayNumber() == bossTutorialMissionNumber;
}

// Ignores spawns until a boss with a rock-throwing behaviour appears. From then on that boss is
// the only one followed, because the handler unsubscribes itself from the spawner.
void TutorialBossGameManager::OnEnemySpawned(const Engine::Ref<Zombie>& enemy) {
    if (!enemy || !enemy->zombieType()) return;
    if (enemy->zombieType()->enemyCharacterType != ZombieType::EnemyCharacterType::Boss) return;
    auto behaviour = enemy->behaviour().As<RockThrowBehaviour>();
    if (!behaviour) return;
    m_Boss = enemy;
    m_Behaviour = behaviour;
    m_Behaviour->ProjectileThrew.Add(this, &TutorialBossGameManager::OnProjectileThrew);
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &TutorialBossGameManager::OnEnemySpawned);
    // Records that the spawn handler is already gone, so StopListening does not remove it a second
    // time.
    m_ListeningToSpawns = false;
}

// A newer throw replaces the stored one even while the routine is still following the earlier
// rock, so the in-flight test tracks the latest projectile.
void TutorialBossGameManager::OnProjectileThrew(const Engine::Ref<DamagingProjectile>& projectile) {
    m_CurrentProjectile = projectile;
}

Engine::Task<> TutorialBossGameManager::TutorialRoutine() {
    if (m_Hud) m_Hud->HideAutoplay(true);
    if (m_AutoPlay) m_AutoPlay->DisableTemporarily(true);
    if (m_ZombieSpawner) {
        // Subscribing happens before the first wait, so a boss that spawns while the routine is
        // suspended is still noticed.
        m_ZombieSpawner->AlienSpawned.Add(this, &TutorialBossGameManager::OnEnemySpawned);
        m_ListeningToSpawns = true;
    }
    co_await Engine::Wait::Until([this] { return static_cast<bool>(m_Boss); });
    for (;;) {
        co_await Engine::Wait::Until([this] { return static_cast<bool>(m_CurrentProjectile); });
        co_await Engine::Wait::Seconds(kAfterThrowSeconds);
        SlowMotion(true);
        co_await Engine::Wait::While([this] { return RockInFlight(); });
        SlowMotion(false);
        const auto rock = m_CurrentProjectile;
        // A rock counts as shot down when it is dead but did not destroy itself. One that merely
        // became inactive while alive, or that ended by its own doing, leads to another round.
        const bool shotDown = rock && !RockAlive() && !rock->diedBySuicide();
        // Ordinary slow-downs of the fight take over again once the ramp back to full speed is over.
        co_await Engine::Wait::RealSeconds(kRampSeconds);
        if (m_TimeScaler) m_TimeScaler->UnlockForce();
        if (shotDown) break;
        // Cleared only if no new rock was thrown during the ramp. A newer one stays stored, and
        // the next round picks it up without waiting for another throw.
        if (m_CurrentProjectile == rock) m_CurrentProjectile = nullptr;
    }
    if (m_PlayerController && m_PlayerController->autoPlay()) m_PlayerController->autoPlay()->DisableTemporarily(false);
    if (m_AutoPlay) m_AutoPlay->DisableTemporarily(false);
    if (m_Hud) m_Hud->HideAutoplay(false);
    if (m_TutorialManager && m_TutorialManager->data())
        m_TutorialManager->data()->completedBossThrowTutorialMission(true);
}

// Flight ends as soon as the projectile is missing, is switched off or has lost its health, so
// slow motion cannot outlast any of these.
bool TutorialBossGameManager::RockInFlight() const {
    return m_CurrentProjectile && m_CurrentProjectile->isActiveAndEnabled() && RockAlive();
}

bool TutorialBossGameManager::RockAlive() const {
    const auto health = m_CurrentProjectile ? m_CurrentProjectile->destroyableObject() : nullptr;
    return health && health->isAlive();
}

// Switches slow motion and the weapon's compensation together. Calls must alternate between on and
// off, because the first-shot delay is scaled in place and a repeated call would scale it again.
void TutorialBossGameManager::SlowMotion(bool on) {
    const auto weapon = m_PlayerController ? m_PlayerController->weapon() : nullptr;
    const auto setup = weapon ? weapon->fireSetup() : nullptr;
    const auto controller = m_PlayerController ? m_PlayerController->weaponController() : nullptr;
    const auto machine = controller ? controller->stateMachine() : nullptr;
    const auto renderer = controller ? controller->GetWeaponRenderer() : nullptr;
    if (machine) machine->operateInRealTime(on);
    if (!on && m_TimeScaler) m_TimeScaler->ForceChangeTo(kSlowScale, 1, kRampSeconds);
    if (setup) {
        // Faster by 2.5 while slowed and by 0.4 after: the gun keeps its own pace in the slow motion.
        setup->SpeedupFiringSpeed(on ? kFasterFiring : kSlowScale);
        // Example: a delay of 0.5 becomes 0.2, which at time scale 0.4 again lasts 0.5 real
        // seconds. Dividing by the same factor afterwards restores 0.5.
        setup->firstFireDelay = on ? setup->firstFireDelay * kSlowScale : setup->firstFireDelay / kSlowScale;
    }
    if (renderer) renderer->SetSpeedupWeaponMovement(on ? kSpringSteps : 1);
    if (on && m_TimeScaler) m_TimeScaler->ForceChangeTo(1, kSlowScale, kRampSeconds);
}

void TutorialBossGameManager::TutorialFinished() {
    TutorialGameManagerBase::TutorialFinished();
    StopListening();
}

// Copes with either stage: a tutorial ending before a boss was found still has the spawn handler
// attached, and one ending later has only the projectile handler.
void TutorialBossGameManager::StopListening() {
    if (m_ListeningToSpawns && m_ZombieSpawner)
        m_ZombieSpawner->AlienSpawned.Remove(this, &TutorialBossGameManager::OnEnemySpawned);
    m_ListeningToSpawns = false;
    if (m_Behaviour) m_Behaviour->ProjectileThrew.Remove(this, &TutorialBossGameManager::OnProjectileThrew);
}

}  // namespace Kelvo
