/*
 * Works out points and times from values copied at construction: the stored amount and due time,
 * the cap, the period and the clock. timePoints counts whole periods, skillPoints turns that count
 * into a capped amount, and the time methods build on both. Only Rebase writes to a record.
 */
#include "game/model/skillpoints/SkillPointsRegeneration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/model/records/core/HeroSkillPointsDataRaw.h"

namespace Kelvo {

SkillPointsRegeneration::SkillPointsRegeneration(const HeroSkillPointsDataRaw& record, int32_t cap,
                                                 int64_t refillSeconds, int64_t now)
    : m_Amount(record.amount), m_Next(record.next), m_Cap(cap), m_RefillSeconds(refillSeconds), m_Now(now) {
    if (refillSeconds <= 0) throw std::invalid_argument("a skill point needs a refill period above 0");
}

int64_t SkillPointsRegeneration::timePoints() const {
    // The stored time is when the next point falls due, so counting starts one period earlier.
    // With next 1000, a period of 300 and now 1350, the base is 700 and 650 / 300 gives 2 points.
    const int64_t baseTime = m_Next - m_RefillSeconds;
    // Counted in single precision, as the points have always been counted.
    const float periods = std::floor(static_cast<float>(m_Now - baseTime) / static_cast<float>(m_RefillSeconds));
    // A record never given a time counts as long ago: clamp rather than overflow the integer.
    return static_cast<int64_t>(std::clamp(periods, static_cast<float>(std::numeric_limits<int32_t>::min()),
                                           static_cast<float>(std::numeric_limits<int32_t>::max())));
}

int32_t SkillPointsRegeneration::skillPoints() const {
    const int64_t points = timePoints();
    // An amount already above the cap has no room but is kept, not cut down. A clock before the
    // base time gains nothing rather than taking points away.
    const int64_t room = std::max<int64_t>(0, static_cast<int64_t>(m_Cap) - m_Amount);
    const int64_t gained = points < 0 ? 0 : std::min(points, room);
    return static_cast<int32_t>(m_Amount + gained);
}

int64_t SkillPointsRegeneration::nextPointTime() const {
    if (skillPoints() >= m_Cap) return m_Now + m_RefillSeconds;
    // In the example above this gives 700 + 300 × 3 = 1600, 250 seconds away.
    return m_Next - m_RefillSeconds + m_RefillSeconds * (timePoints() + 1);
}

int64_t SkillPointsRegeneration::remainingTimeTillNextSkillPoint() const {
    return std::max<int64_t>(0, nextPointTime() - m_Now);
}

int64_t SkillPointsRegeneration::remainingTimeToFullRecharge() const {
    // The first missing point takes the remaining time, each further one a full period; exactly at
    // the cap the two terms cancel to 0.
    return remainingTimeTillNextSkillPoint() + m_RefillSeconds * (static_cast<int64_t>(m_Cap) - skillPoints() - 1);
}

void SkillPointsRegeneration::Rebase(HeroSkillPointsDataRaw& record, int32_t cap, int64_t refillSeconds, int64_t now) {
    const SkillPointsRegeneration points(record, cap, refillSeconds, now);
    const int64_t next = points.nextPointTime();
    record.amount = points.skillPoints();
    record.next = next;
}

}  // namespace Kelvo
