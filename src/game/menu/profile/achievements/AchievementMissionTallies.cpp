/*
 * Collects numbers during a mission and adds them in one go at its end, so the manager gets one
 * report instead of one per kill or ability. The kill and ability tallies hook into mission
 * objects when a mission starts and unhook when it ends. Those hooks are not in the disposable
 * bag, so both classes also remove them in Dispose. Headshots need no hooks, because the weapon
 * keeps the count itself and it is read at the end.
 */
#include "game/menu/profile/achievements/AchievementMissionTallies.h"

#include "framework/core/events/EventAggregator.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionend/GameController.h"

namespace Kelvo {

KELVO_REGISTER(AchievementHeadshot);
KELVO_REGISTER(AchievementEliminateZombies);
KELVO_REGISTER(AchievementUseAbilities);

void AchievementHeadshot::Subscribe() {
    disposables().Add(eventAggregator().Subscribe<GameController::MissionEndEventData>(
        this, [this](const Engine::Ref<GameController::MissionEndEventData>& end) {
            // Without an event, a player or a weapon the tally is 0. That still goes through
            // Increment, which reports the unchanged step count.
            const auto weapon = end && end->player ? end->player->weapon() : Engine::Ref<BulletWeaponBase>();
            Increment(weapon ? weapon->enemyHeadshots : 0);
        }));
}

void AchievementEliminateZombies::Subscribe() {
    disposables().Add(
        eventAggregator().Subscribe<MissionStartedEvent>(this, &AchievementEliminateZombies::OnMissionStarted));
    disposables().Add(
        eventAggregator().Subscribe<MissionEndedEvent>(this, &AchievementEliminateZombies::OnMissionEnded));
}

// Unhooking first covers a mission that began without the previous one's end being seen: its
// spawner is let go and its kills are dropped.
void AchievementEliminateZombies::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    StopListening();
    m_Killed = 0;
    m_ZombieSpawner = started ? started->zombieSpawner : Engine::Ref<ZombieSpawner>();
    if (m_ZombieSpawner) m_ZombieSpawner->AlienKilled.Add(this, &AchievementEliminateZombies::OnKilled);
}

void AchievementEliminateZombies::OnMissionEnded(const Engine::Ref<MissionEndedEvent>&) {
    StopListening();
    // With 100 steps at 50 percent, 12 kills give 62 percent in a single report. A mission without
    // kills reports nothing.
    if (m_Killed > 0) Increment(m_Killed);
    m_Killed = 0;
}

void AchievementEliminateZombies::StopListening() {
    // A spawner that went with its scene has no handlers left to remove.
    if (m_ZombieSpawner) m_ZombieSpawner->AlienKilled.Remove(this, &AchievementEliminateZombies::OnKilled);
    // Cleared so that a second call, as from Dispose after a mission's end, finds nothing to do.
    m_ZombieSpawner = {};
}

// Kills of a mission still running are not added.
void AchievementEliminateZombies::Dispose() {
    StopListening();
    Achievement::Dispose();
}

void AchievementUseAbilities::Subscribe() {
    disposables().Add(
        eventAggregator().Subscribe<MissionStartedEvent>(this, &AchievementUseAbilities::OnMissionStarted));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &AchievementUseAbilities::OnMissionEnded));
}

// The old player is unhooked before m_Player is replaced, as afterwards there would be no
// reference left to unhook it through.
void AchievementUseAbilities::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    Listen(m_Player, false);
    m_Usage = 0;
    m_Player = started && started->map ? started->map->playerController() : Engine::Ref<PlayerController>();
    Listen(m_Player, true);
}

void AchievementUseAbilities::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // Removing a handler that is not there changes nothing, so both are asked.
    if (ended) Listen(ended->playerController, false);
    Listen(m_Player, false);
    m_Player = {};
    // Two abilities of the hero and one of a wingman arrive as one Increment(3).
    if (m_Usage > 0) Increment(m_Usage);
    m_Usage = 0;
}

// Adding and removing walk the same three heroes, so the two stay matched. A null player, a
// missing wingman or a hero without an ability controller is passed over.
void AchievementUseAbilities::Listen(const Engine::Ref<PlayerController>& player, bool listen) {
    if (!player) return;
    const Engine::Ref<HeroController> heroes[] = {player, player->wingmen1(), player->wingmen2()};
    for (const auto& hero : heroes) {
        const auto controller = hero ? hero->abilityController() : Engine::Ref<AbilityController>();
        if (!controller) continue;
        if (listen)
            controller->AbilityStarted.Add(this, &AchievementUseAbilities::OnAbilityStarted);
        else
            controller->AbilityStarted.Remove(this, &AchievementUseAbilities::OnAbilityStarted);
    }
}

// The ability handlers go first, then the base class ends the bus subscriptions.
void AchievementUseAbilities::Dispose() {
    Listen(m_Player, false);
    m_Player = {};
    Achievement::Dispose();
}

}  // namespace Kelvo
