/*
 * Wraps a player's energy record together with one moment, a cap and a refill time, and leaves the
 * regeneration arithmetic to EnergyClock. Spend and Add settle first and then change the caller's
 * record in place. The record is held by reference, so it has to outlive this object, and storing
 * it afterwards is left to the caller.
 */
#include "local/server/missions/ServerEnergy.h"

#include <algorithm>

#include "game/model/energy/EnergyClock.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/tables/client/PlayerLevelConfig.h"
#include "game/model/tables/store/Energy.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

// The refill time is raised to at least 1 second, so a zero or negative value does not reach
// EnergyClock.
ServerEnergy::ServerEnergy(EnergyDataRaw& record, int64_t now, int32_t cap, int32_t refillSeconds)
    : m_Record(record), m_Now(now), m_Cap(cap), m_Refill(std::max(refillSeconds, 1)) {}

ServerEnergy ServerEnergy::ForLevel(EndpointCall& call, EnergyDataRaw& record, int32_t levelNumber) {
    const auto levels = PlayerRecords::Rows<PlayerLevelConfigRow>(call, "PlayerLevelConfig");
    // Level 1 is row 0, and lower numbers use that row too. A level past the last row falls back
    // on the cap in the record.
    const size_t index = static_cast<size_t>(std::max(levelNumber - 1, 0));
    const int32_t cap = index < levels.size() ? levels[index].maxEnergy() : record.max;
    const auto refill = PlayerRecords::Find<EnergyRow>(call, "Energy", "RefillTime", &EnergyRow::id);
    return ServerEnergy(record, call.now, cap, refill ? refill->Value() : kDefaultRefill);
}

int32_t ServerEnergy::current() const { return EnergyClock::Current(m_Record, m_Refill, m_Cap, m_Now); }

bool ServerEnergy::Spend(int32_t cost) {
    // Settling comes before the comparison, so points regenerated up to now can pay the cost.
    Settle();
    if (cost > m_Record.amount) return false;
    m_Record.amount -= cost;
    return true;
}

void ServerEnergy::Add(int32_t amount) {
    Settle();
    m_Record.amount += amount;
}

void ServerEnergy::Settle() { EnergyClock::Rebase(m_Record, m_Refill, m_Cap, m_Now); }

}  // namespace Kelvo::Local
