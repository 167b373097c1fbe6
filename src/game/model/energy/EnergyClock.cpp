#include "game/model/energy/EnergyClock.h"

#include <algorithm>
#include <cmath>

#include "game/model/records/core/EnergyDataRaw.h"

namespace Kelvo {

int32_t EnergyClock::Regenerated(const EnergyDataRaw& record, int64_t refill, int64_t now) {
    // A refill time of 0 would divide by zero; nothing regenerates then.
    if (refill <= 0) return 0;
    const int64_t counted = record.next - refill;
    const float points = static_cast<float>(now - counted) / static_cast<float>(refill);
    return static_cast<int32_t>(std::floor(points));
}

int32_t EnergyClock::Current(const EnergyDataRaw& record, int64_t refill, int32_t cap, int64_t now) {
    const int32_t room = std::max(0, cap - record.amount);
    return record.amount + std::clamp(Regenerated(record, refill, now), 0, room);
}

int64_t EnergyClock::NextPoint(const EnergyDataRaw& record, int64_t refill, int32_t cap, int64_t now) {
    if (Current(record, refill, cap, now) >= cap) return now + refill;
    // Before the stated next point nothing has come yet, and the point stays where the server put it: counting
    // back from a point far ahead would move it, by the float division's rounding, to about now.
    const int64_t regenerated = std::max(Regenerated(record, refill, now), 0);
    return record.next - refill + refill * (regenerated + 1);
}

void EnergyClock::Rebase(EnergyDataRaw& record, int64_t refill, int32_t cap, int64_t now) {
    const int64_t next = NextPoint(record, refill, cap, now);
    record.amount = Current(record, refill, cap, now);
    record.next = next;
}

}  // namespace Kelvo
