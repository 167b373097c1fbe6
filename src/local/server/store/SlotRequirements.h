#pragma once
#include <cstdint>

namespace Kelvo::Local {

struct EndpointCall;

/// The level requirements of a store slot as the sellers check them: a slot without any is open, one with some is
/// open when the player meets one of them.
class SlotRequirements {
public:
    static bool Met(EndpointCall& call, int32_t teamLevel, int32_t vipLevel, int32_t allianceLevel);
};

}  // namespace Kelvo::Local
