#include "game/modes/versus/lobby/RateLimiter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"

namespace Kelvo::PVP {

KELVO_REGISTER(RateLimiter);

Engine::Task<bool> RateLimiter::Wait() {
    // Each waiter takes the next free turn at once, so that turns follow the order of the calls.
    const double now = Engine::Time::realtimeSinceStartup();
    const double turn = std::max(now, m_LastTime + m_Time);
    m_LastTime = turn;
    if (turn > now) co_await Engine::Wait::RealSeconds(turn - now);
    co_return true;
}

}  // namespace Kelvo::PVP
