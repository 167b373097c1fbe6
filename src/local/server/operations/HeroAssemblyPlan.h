#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {
class HeroAssemblyOperationDataRaw;
}  // namespace Kelvo

namespace Kelvo::Local {

struct EndpointCall;

/// The hero-assembly operation the server runs for a player: a gauge for each element of the table's order, each
/// featuring a hero of its element that the player lacks, filled by one unlocked hero of that element; the gold of a
/// gauge, the cards of the grand reward and the operation's length come from the table.
class HeroAssemblyPlan {
public:
    static Engine::Ref<HeroAssemblyOperationDataRaw> NewOperation(EndpointCall& call);
    /// The player's unlocked heroes of an element, those unlocked from the start too.
    static int32_t UnlockedHeroes(EndpointCall& call, ElementType element);
};

}  // namespace Kelvo::Local
