/*
 * Answers questions about an arena boss's fight by asking the boss at each call, keeping no
 * figures of its own. Without a boss the values are 0, except the boss number, which is 1.
 */
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"

namespace Kelvo {

KELVO_REGISTER(ArenaBossProgressReporter);

float ArenaBossProgressReporter::progress() const { return m_Boss ? m_Boss->progress() : 0; }

int64_t ArenaBossProgressReporter::damage() const {
    return m_Boss ? static_cast<int64_t>(std::llround(m_Boss->totalDealtDamage())) : 0;
}

int64_t ArenaBossProgressReporter::maxDamage() const {
    return m_Boss ? static_cast<int64_t>(std::llround(m_Boss->totalHp())) : 0;
}

int32_t ArenaBossProgressReporter::secondsToEnd() const {
    if (!m_Boss) return 0;
    // With 4.2 seconds left this gives 5; once the departure time is reached, the result is 0 or
    // less and the next line returns 0.
    const double left = std::ceil(m_Boss->departureTime() - Engine::Time::time());
    return left > 0 ? static_cast<int32_t>(left) : 0;
}

int32_t ArenaBossProgressReporter::bossNumber() const { return m_Boss ? m_Boss->deaths() + 1 : 1; }

float ArenaBossProgressReporter::timeToWaveStart() const {
    return m_Boss && m_Boss->spawner() ? m_Boss->spawner()->timeToWaveStart() : 0;
}

}  // namespace Kelvo
