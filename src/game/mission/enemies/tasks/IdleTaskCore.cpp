/*
 * Holds the life cycle and the wake-up triggers that all idle tasks share. `Begin` subscribes to
 * the enemy's health and to the team's weapons and abilities, then lets the concrete kind start
 * its routine; `Finish` and `ForceEnd` undo this and tell the end. The event handlers only set
 * `m_WakeupTriggered`, and acting on it is left to the kind's routine. `m_Shooters` records what
 * was subscribed to, so that exactly that can be released later.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/tasks/IdleTaskBase.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/BulletWeaponBase.h"

namespace Kelvo {

namespace {

// Visits the player first and then the wingmen who are there, in a fixed order that
// `RefreshShooters` relies on when it compares lists. The weapon or the abilities may be null, so
// each visitor checks them.
template <class Visit>
void ForEachShooter(PlayerController& player, Visit visit) {
    visit(player.weapon(), player.abilityController());
    for (const auto& wingman : {player.wingmen1(), player.wingmen2()})
        if (wingman) visit(wingman->weapon(), wingman->abilityController());
}

}  // namespace

IdleTaskCore::IdleTaskCore(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> player,
                           Engine::Ref<MissionSetting> missionSetting, Engine::Ref<Zombie> zombie)
    : m_ZombieSpawner(std::move(spawner)),
      m_PlayerController(std::move(player)),
      m_MissionSettings(std::move(missionSetting)),
      m_Zombie(std::move(zombie)) {}

// Covers a task that is dropped without having ended; after a normal end it does nothing.
IdleTaskCore::~IdleTaskCore() { Cleanup(); }

void IdleTaskCore::Begin() {
    if (!m_Zombie || !m_Zombie->isAlive()) {
        Engine::Log::Error("The alien that this task will operate on is dead (or doesn't exist). Task wont start");
        return;
    }
    if (isRunning()) {
        Engine::Log::Error("Task is already running. Wait for it to finish or call ForceEnd.");
        return;
    }
    m_Running = true;
    // Flag and subscriptions come before `Start`, because a routine may finish in its first step.
    // Subscribing afterwards would leave an ended task listening.
    Subscribe(true);
    Start();
}

void IdleTaskCore::Subscribe(bool subscribe) {
    // Makes repeated calls harmless: no handler is added twice, and the destructor may clean up
    // again after `Finish`.
    if (subscribe == m_Subscribed) return;
    m_Subscribed = subscribe;
    if (auto health = m_Zombie ? m_Zombie->destroyableObject() : nullptr) {
        if (subscribe)
            health->HealthChanged.Add(this, &IdleTaskCore::OnZombieHealthChanged);
        else
            health->HealthChanged.Remove(this, &IdleTaskCore::OnZombieHealthChanged);
    }
    SubscribeShooters(subscribe);
}

void IdleTaskCore::SubscribeShooters(bool subscribe) {
    if (!subscribe) {
        // Goes by the recorded list and not by what the team holds now: if the player has changed
        // from weapon A to B, it is A that still carries the handler.
        for (const auto& shooter : m_Shooters) {
            if (auto weapon = shooter.As<WeaponBase>()) weapon->Fired.Remove(this, &IdleTaskCore::OnWeaponFired);
            if (auto abilities = shooter.As<AbilityController>())
                abilities->AbilityStarted.Remove(this, &IdleTaskCore::OnAbilityTriggered);
        }
        m_Shooters.clear();
        return;
    }
    // Without a player the task hears no shots or abilities, but a hit on its enemy still wakes
    // it.
    if (!m_PlayerController) return;
    ForEachShooter(*m_PlayerController, [this](const auto& weapon, const auto& abilities) {
        if (weapon) {
            weapon->Fired.Add(this, &IdleTaskCore::OnWeaponFired);
            m_Shooters.push_back(weapon);
        }
        if (abilities) {
            abilities->AbilityStarted.Add(this, &IdleTaskCore::OnAbilityTriggered);
            m_Shooters.push_back(abilities);
        }
    });
}

void IdleTaskCore::RefreshShooters() {
    if (!m_Subscribed || !m_PlayerController) return;
    std::vector<Engine::Ref<Engine::Object>> now;
    ForEachShooter(*m_PlayerController, [&now](const auto& weapon, const auto& abilities) {
        if (weapon) now.push_back(weapon);
        if (abilities) now.push_back(abilities);
    });
    // The same objects in the same order mean nothing has changed, which keeps repeated calls
    // cheap. Otherwise all are released and added again, since the record is rebuilt as a whole.
    if (now == m_Shooters) return;
    SubscribeShooters(false);
    SubscribeShooters(true);
}

void IdleTaskCore::Cleanup() { Subscribe(false); }

void IdleTaskCore::ForceEnd() {
    if (!isRunning()) return;
    m_Running = false;
    // Needed here but not in `Finish`, where the routine is already over.
    if (m_Zombie) m_Zombie->StopRoutine(m_ActiveCoroutine);
    m_ActiveCoroutine = {};
    Cleanup();
    // Whoever hears the end may let go of this task: it lives until the telling is over.
    const Engine::Ref<Engine::Object> keep(this);
    OnFinished.Raise(TaskEndReason::Cancelled);
}

void IdleTaskCore::Finish(TaskEndReason reason) {
    m_Running = false;
    m_ActiveCoroutine = {};
    Cleanup();
    // Whoever hears the end may let go of this task: it lives until the telling is over.
    const Engine::Ref<Engine::Object> keep(this);
    OnFinished.Raise(reason);
}

void IdleTaskCore::Run(Engine::Task<> routine) {
    // A routine that ended in its first step has already told its end.
    if (m_Running) m_ActiveCoroutine = m_Zombie->StartRoutine(routine);
}

// Counts from `m_IdlingStartTime`, which the concrete kind has to set. With a start at 10 and 2
// seconds asked, it is false at 11.5 and true from 12 on.
bool IdleTaskCore::idledFor(float seconds) const { return Engine::Time::time() - m_IdlingStartTime >= seconds; }

void IdleTaskCore::WakeupByExternalFactor() {
    // Only this way of waking respects the minimum; shots, abilities and hits set the flag at
    // once.
    if (!idledFor(baseParameters().minIdleDuration)) return;
    m_WakeupTriggered = true;
}

void IdleTaskCore::OnWeaponFired(WeaponBase* weapon, Engine::Vector3 /*aimPosition*/) {
    if (!weapon || !m_Zombie) return;
    // Measured from the muzzle if the weapon has one, otherwise from the weapon itself; where the
    // shot was aimed plays no part.
    const Engine::Vector3 from =
        weapon->projectileSpawnPoint() ? weapon->projectileSpawnPoint()->position() : weapon->transform().position();
    const Engine::Vector3 offset = from - m_Zombie->transform().position();
    const float reach = baseParameters().gunshotDistanceToNotice;
    // Compares squares: with a reach of 20, a shot at offset (12, 0, 16) gives 144 + 256 = 400 and
    // is just noticed.
    if (glm::dot(offset, offset) <= reach * reach) m_WakeupTriggered = true;
}

void IdleTaskCore::OnAbilityTriggered(float /*duration*/) {
    // Distance doesn't matter here: an ability of any subscribed team member wakes the enemy if
    // its parameters allow it.
    if (baseParameters().noticeAbilityUse) m_WakeupTriggered = true;
}

// The damage isn't looked at, so a health change that comes without any wakes the enemy too.
void IdleTaskCore::OnZombieHealthChanged(const std::optional<DamageInfo>& /*damage*/) { m_WakeupTriggered = true; }

}  // namespace Kelvo
