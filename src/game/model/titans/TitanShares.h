#pragma once
#include <cstdint>

namespace Kelvo {

/// The share of a titan's base reward a member earns, in whole percent: what every contributor gets, the part of
/// the required intel the member submitted and the part of the hearts the member broke, up to the hearts cap. The
/// game shows it and the server pays it; each share is rounded up to a whole percent before they are added.
class TitanShares {
public:
    /// The share of a member with that intel and those hearts in the current cycle; 0 for no contribution.
    static int32_t Percent(int32_t minPercent, int32_t intel, int32_t requiredIntel, int32_t hearts, int32_t heartCap,
                           int32_t maxHearts);
    /// The share of a member who alone submitted all the intel and reached the hearts cap.
    static int32_t MaxPercent(int32_t minPercent, int32_t heartCap, int32_t maxHearts);
    /// ⌈part × 100 / whole⌉ in single precision; 0 for a whole of 0 or less.
    static int32_t PartPercent(int32_t part, int32_t whole);
};

}  // namespace Kelvo
