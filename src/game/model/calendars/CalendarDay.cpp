/*
 * Keeps no claim state of its own: claims and ad views are written straight into the shared day
 * record. The reward list is converted once at construction, while the claimed reward is converted
 * again from the record's index on each request.
 */
#include "game/model/calendars/CalendarDay.h"

#include "game/model/records/store/CalendarsDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace Kelvo {

CalendarDay::CalendarDay(int32_t dayNumber, Engine::Ref<CalendarDayDataRaw> raw, Engine::Ref<GameRewardParsing> parsing)
    : m_DayNumber(dayNumber), m_Raw(std::move(raw)), m_Parsing(std::move(parsing)) {
    if (m_Parsing) m_Rewards = m_Parsing->ConvertToGameRewards(&m_Raw->rewards, nullptr, false);
}

// A negative index means nothing is claimed, so index 0 already counts as a claim.
bool CalendarDay::claimed() const { return m_Raw->claimedIndex >= 0; }
int32_t CalendarDay::claimedIndex() const { return m_Raw->claimedIndex; }
CalendarRarity CalendarDay::rarity() const { return static_cast<CalendarRarity>(m_Raw->rarity); }
bool CalendarDay::canWatchAd() const { return m_Raw->canWatchAd; }

Engine::Ref<GameReward> CalendarDay::firstReward() const { return m_Rewards.empty() ? nullptr : m_Rewards.front(); }

void CalendarDay::Claim(int32_t index) { m_Raw->claimedIndex = index; }
void CalendarDay::WatchedAd() { m_Raw->canWatchAd = false; }

Engine::Ref<GameReward> CalendarDay::GetChosenReward() const {
    const int32_t index = m_Raw->claimedIndex;
    // With 3 rewards in the record, indices 0 to 2 convert and 3 gives none.
    if (!m_Parsing || index < 0 || index >= static_cast<int32_t>(m_Raw->rewards.size())) return nullptr;
    return m_Parsing->ConvertToGameReward(m_Raw->rewards[static_cast<size_t>(index)]);
}

}  // namespace Kelvo
