#pragma once
#include <cstdint>

namespace Kelvo {
class EnergyDataRaw;
}

namespace Kelvo::Local {

struct EndpointCall;

/// The server's count of a player's energy, by the client's own regeneration rule (`EnergyClock`), so that both
/// show the same amount. Spending and adding first settle what has regenerated.
class ServerEnergy {
public:
    ServerEnergy(EnergyDataRaw& record, int64_t now, int32_t cap, int32_t refillSeconds);
    /// The count of a player at a level: the cap of the level's row, the refill time of the "Energy" sheet.
    static ServerEnergy ForLevel(EndpointCall& call, EnergyDataRaw& record, int32_t levelNumber);

    /// The energy now, regenerated points included.
    int32_t current() const;
    /// Takes `cost`; false, changing nothing, when there is less.
    bool Spend(int32_t cost);
    /// Adds energy, past the cap too.
    void Add(int32_t amount);

private:
    static constexpr int32_t kDefaultRefill = 300;

    /// Counts the regenerated points into `amount`; a full count restarts the interval now.
    void Settle();

    EnergyDataRaw& m_Record;
    int64_t m_Now;
    int32_t m_Cap;
    int32_t m_Refill;
};

}  // namespace Kelvo::Local
