#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

namespace Kelvo {
class AllianceLevelsConfigRow;
}  // namespace Kelvo

namespace Kelvo::Local {

struct EndpointCall;

/// An alliance's experience and the levels it reaches: each level reached is stamped with its time, once, and told
/// in the alliance's chat.
class AllianceExperience {
public:
    /// The rows of the levels table with the experience at which each starts: its own row and those before.
    static std::vector<std::pair<Engine::Ref<AllianceLevelsConfigRow>, int64_t>> Levels(EndpointCall& call);
    /// Adds experience to the alliance's record, stamping every level it reaches for the first time.
    static void Add(EndpointCall& call, Engine::Json& alliance, int64_t experience);
    /// Adds experience to the alliance of the call's player and stores it; false outside an alliance.
    static bool AddToPlayersAlliance(EndpointCall& call, int64_t experience);
};

}  // namespace Kelvo::Local
