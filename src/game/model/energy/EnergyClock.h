#pragma once
#include <cstdint>

namespace Kelvo {

class EnergyDataRaw;

/// The regeneration rule of energy, shared by the client's model and the server: the record counts `amount` at
/// `next` minus the refill time, and one point arrives each refill time after that, up to the cap.
class EnergyClock {
public:
    /// Points due since the record was counted, in single precision as the client shows them; may be negative.
    static int32_t Regenerated(const EnergyDataRaw& record, int64_t refill, int64_t now);
    static int32_t Current(const EnergyDataRaw& record, int64_t refill, int32_t cap, int64_t now);
    /// When the next point arrives; at or above the cap, a refill time from now.
    static int64_t NextPoint(const EnergyDataRaw& record, int64_t refill, int32_t cap, int64_t now);
    /// Counts the points due into `amount`, keeping the running refill interval below the cap.
    static void Rebase(EnergyDataRaw& record, int64_t refill, int32_t cap, int64_t now);
};

}  // namespace Kelvo
