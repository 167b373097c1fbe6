/*
 * Gives a short vibration when a shot's hit table contains a headshot. The mission start decides
 * once, from the leader's weapon item, whether to listen to the player's weapon at all. The
 * settings are read at each hit instead, so a change made during the mission counts from the next
 * shot.
 */
#include "game/mission/player/motion/PlayerHaptics.h"

#include <algorithm>

#include "game/menu/chrome/KelvoVibrations.h"
#include "game/mission/player/PlayerController.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/WeaponItem.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(PlayerHaptics);

void PlayerHaptics::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                              Engine::Ref<SettingsManager> settingsManager) {
    m_SettingsManager = std::move(settingsManager);
    m_MissionStartedEvent = eventAggregator->Subscribe<MissionStartedEvent>(this, &PlayerHaptics::OnMissionStarted);
}

void PlayerHaptics::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    m_MissionStartedEvent.Dispose();
    const auto leader = started->mission ? started->mission->leader() : Engine::Ref<Hero>();
    // The event is already dropped here, so a leader without a sniper rifle leaves the component
    // idle for good.
    if (!leader || !m_PlayerController || !dynamic_cast<const SniperRifle*>(&leader->weaponItem())) return;
    m_Weapon = m_PlayerController->weapon();
    if (m_Weapon) m_Weapon->entitiesHit.Add(this, &PlayerHaptics::OnEntitiesHit);
}

void PlayerHaptics::OnEntitiesHit(const WeaponBase::HitTable& hits) {
    const auto settings = m_SettingsManager ? m_SettingsManager->data() : Engine::Ref<SettingsData>();
    if (!settings || !settings->haptics() || settings->autoPlayEnabled()) return;
    // One vibration per table: a shot that takes three heads vibrates once, not three times.
    if (std::ranges::any_of(hits, [](const auto& entry) { return entry.second.headshot; }))
        KelvoVibrations::SmallVibration();
}

void PlayerHaptics::OnDestroy() {
    m_MissionStartedEvent.Dispose();
    // An empty m_Weapon means that no handler was added, so there is nothing to remove.
    if (auto weapon = std::exchange(m_Weapon, {})) weapon->entitiesHit.Remove(this, &PlayerHaptics::OnEntitiesHit);
}

}  // namespace Kelvo
