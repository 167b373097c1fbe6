/*
 * Reports the start and end of holiday arena runs from the matching server actions, skipping those
 * that did not succeed. OnStart and OnEnd each put the session's common keys in first, add the
 * theme name and their own values to the shared m_Parameters, then name the event and report it.
 * Heroes are sent with the start only, waves and boss damage with the end only.
 */
#include "game/analytics/modes/HolidayArenaAnalytics.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Type.h"
#include "game/model/heroes/Hero.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/missions/ArenaGameActions.h"

namespace Kelvo {

HolidayArenaAnalytics::HolidayArenaAnalytics(AnalyticsManager& analyticsManager,
                                             Tarnwick::Core::EventAggregator& events,
                                             Engine::Ref<PlayerManager> playerManager,
                                             Engine::Ref<SessionAnalytics> session)
    : AnalyticsBase(analyticsManager),
      m_PlayerManager(std::move(playerManager)),
      m_SessionAnalytics(std::move(session)) {
    Hear<CreateHolidayArenaGameAction>(events, [this](const CreateHolidayArenaGameAction& action) {
        if (action.isSuccess()) OnStart(action);
    });
    Hear<EndHolidayArenaGameAction>(events, [this](const EndHolidayArenaGameAction& action) {
        if (action.isSuccess()) OnEnd(action);
    });
}

// The name is the enumerator's own name in lower case, so renaming an ArenaTheme value also
// changes what analytics receives.
void HolidayArenaAnalytics::SetArenaName(ArenaTheme theme) {
    std::string name = Engine::TypeOf<ArenaTheme>().EnumName(static_cast<int64_t>(theme));
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    m_Parameters.Set("arena_name", name);
}

// A missing hero writes no keys here, neither empty nor zero. With a leader of power 500 and only
// wingman 2 of power 300, this sets hero_1_power to 500 and hero_3_power to 300, and nothing for
// hero_2.
void HolidayArenaAnalytics::GetHeroesAndPowersSeparately(const ArenaMissionBase::Snapshot& mission) {
    const Engine::Ref<Hero> heroes[] = {mission.leader, mission.wingMan1, mission.wingMan2};
    int32_t number = 0;
    for (const auto& hero : heroes) {
        // Each place keeps its number: wingman 2 is hero 3 also without wingman 1.
        ++number;
        if (!hero) continue;
        const std::string key = "hero_" + std::to_string(number);
        m_Parameters.Set(key + "_name", hero->name());
        m_Parameters.Set(key + "_power", hero->totalPower());
    }
}

void HolidayArenaAnalytics::OnStart(const CreateHolidayArenaGameAction& action) {
    StartWithCommonKeys(m_SessionAnalytics);
    SetArenaName(action.arenaTheme);
    GetHeroesAndPowersSeparately(action.missionSnapshot);
    m_Parameters.Set("tickets_spent", action.dataSnapshot.attempts);
    m_EventName = "arena_secondary_mission_start";
    ReportEvent();
}

void HolidayArenaAnalytics::OnEnd(const EndHolidayArenaGameAction& action) {
    StartWithCommonKeys(m_SessionAnalytics);
    SetArenaName(action.arenaTheme);
    m_Parameters.Set("checkpoint", action.dataSnapshot.startWave);
    m_Parameters.Set("max_checkpoint", action.dataSnapshot.maxWave);
    m_Parameters.Set("wave_achieved", action.dataSnapshot.reachedWaveNumber);
    // The first damage value is taken from this run's game statistics, the second from the arena
    // data snapshot; keep the two sources apart.
    m_Parameters.Set("boss_damage", action.arenaGameStats.bossDamage);
    m_Parameters.Set("total_boss_damage", action.dataSnapshot.bossDamaged);
    m_EventName = "arena_secondary_mission_end";
    ReportEvent();
}

}  // namespace Kelvo
