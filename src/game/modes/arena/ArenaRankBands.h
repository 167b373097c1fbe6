#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

class ArenaBracketDataRaw;
class ArenaRankVisualDefinition;
class RankDefinition;

/// The rank bands of an arena bracket: which of its ranks a place on the bracket's board falls in, and how that
/// band looks.
class ArenaRankBands {
public:
    using Brackets = std::vector<Engine::Ref<ArenaBracketDataRaw>>;

    /// The definitions of the bracket's ranks, in order; none without a bracket.
    static std::vector<Engine::Ref<RankDefinition>> Of(const ArenaBracketDataRaw* bracket);
    /// The band of a position on a board of `count` rows: the first whose rule takes it; -1 for none.
    static int32_t BandOf(const std::vector<Engine::Ref<RankDefinition>>& definitions, int64_t count, int32_t position);
    /// The band a row's position falls in on the board of its bracket, of `count` rows; -1 for a bracket the
    /// arena does not have or a place no band takes.
    static int32_t BandOf(const Brackets* brackets, int32_t bracketIndex, int64_t count, int32_t position);
    /// That band's look; none for no band.
    static Engine::Ref<ArenaRankVisualDefinition> LookOf(const Brackets* brackets, int32_t bracketIndex, int64_t count,
                                                         int32_t position);
};

}  // namespace Kelvo
