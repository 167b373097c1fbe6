/*
 * Keeps the announced season beside the player's record and answers questions by combining the
 * two. LoadDefinition stores the season and raises DataLoaded. The record's bracket index then
 * picks one of its brackets, from which the wave count, map, weapon class and checkpoint rewards
 * are read. Season dates and entry refills are measured against now(), while SpendFreeEntry and
 * UpdateLocalData change the record in place.
 */
#include "game/model/data/competition/HolidayArenaData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/model/data/competition/ArenaCheckpoints.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/parsing/ConfigParsing.h"

namespace Kelvo::HolidayArena {

int64_t HolidayArenaData::now() const {
    return m_ServerTime ? static_cast<int64_t>(std::trunc(m_ServerTime->currentTimeStamp())) : 0;
}

void HolidayArenaData::LoadDefinition(Engine::Ref<HolidayArenaDefinitionDataRaw> definition) {
    if (!definition) return;
    if (definition->brackets.empty())
        Engine::Log::Error("HolidayArenaManager definition is present but there are brackets missing!!!");
    // Runs before the definition is stored, so DataLoaded listeners find the brackets already gone
    // through. Null entries stay in the list, which is why the getters below test the bracket.
    for (const auto& bracket : definition->brackets)
        if (bracket) RepairWaveCount(*bracket, WAVES_IN_CHECKPOINT, "Holiday Arena");
    m_Definition = std::move(definition);
    DataLoaded.Raise();
}

bool HolidayArenaData::isHolidayArenaDefinitionActive() const {
    if (!hasDefinition()) return false;
    const int64_t time = now();
    return time >= m_Definition->startTimestamp && time < m_Definition->endTimestamp;
}

int64_t HolidayArenaData::SecondsTillStateChange() const {
    // Without a clock now() is 0, and the waits would come out as whole timestamps.
    if (!m_ServerTime || !hasDefinition()) return -1;
    return ServerTime::StateChangeWait(timeTillStart(), timeRemaining(), m_ServerTime->timeTillMidnight());
}

ArenaTheme HolidayArenaData::theme() const {
    if (!m_Definition) return ArenaTheme::Winter;
    const ArenaTheme parsed = ConfigParsing::GetArenaTheme(m_Definition->theme, true);
    // Generic is kept only when the definition spells it so; any other text parsed to Generic
    // becomes Winter.
    return parsed == ArenaTheme::Generic && m_Definition->theme != "Generic" ? ArenaTheme::Winter : parsed;
}

const std::vector<std::string>& HolidayArenaData::allowedHeroesIds() const {
    return m_Definition ? m_Definition->allowedHeroes : kNoHeroes;
}

bool HolidayArenaData::IsAllowed(const std::string& heroId) const {
    const auto& allowed = allowedHeroesIds();
    return std::find(allowed.begin(), allowed.end(), heroId) != allowed.end();
}

int32_t HolidayArenaData::bracketIndex() const {
    // hasDefinition() rules out an empty list, so `last` is never negative and the clamp's bounds
    // stay in order.
    const int32_t last = hasDefinition() ? static_cast<int32_t>(m_Definition->brackets.size()) - 1 : 0;
    return std::clamp(raw().bracketIndex, 0, last);
}

Engine::Ref<ArenaBracketDataRaw> HolidayArenaData::currentBracket() const {
    return hasDefinition() ? m_Definition->brackets[static_cast<size_t>(bracketIndex())] : nullptr;
}

int32_t HolidayArenaData::maxWave() const {
    const auto bracket = currentBracket();
    return bracket ? bracket->wavesCount : 0;
}

std::string HolidayArenaData::levelName() const {
    const auto bracket = currentBracket();
    return bracket ? bracket->levelName : std::string();
}

int32_t HolidayArenaData::levelMissionNumber() const {
    const auto bracket = currentBracket();
    return bracket ? bracket->levelNumber : 0;
}

WeaponType HolidayArenaData::weaponType() const {
    const auto bracket = currentBracket();
    return bracket ? ConfigParsing::GetHeroType(bracket->classId, false) : WeaponType::None;
}

int64_t HolidayArenaData::bossDamaged() const {
    // Casting NaN or infinity to an integer is undefined, so such damage reads as 0.
    return std::isfinite(raw().bossDamage) ? static_cast<int64_t>(std::floor(raw().bossDamage)) : 0;
}

std::vector<Engine::Ref<DatabaseReward>> HolidayArenaData::GetCheckpointRewards(int32_t wave) const {
    return CheckpointRewardsAt(currentBracket().get(), wave, WAVES_IN_CHECKPOINT);
}

bool HolidayArenaData::SpendFreeEntry() {
    return raw().freeEntries && m_FreeEntryRule.Spend(*rawData().freeEntries, now());
}

void HolidayArenaData::UpdateLocalData(const ArenaRunFigures& run) {
    // With maxWave 10, a first run reaching wave 12 is stored as 11, and isBoss() then holds
    // because 11 - 1 >= 10.
    ApplyRunToRecord(rawData(), run, maxWave());
    DataLoaded.Raise();
}

}  // namespace Kelvo::HolidayArena
