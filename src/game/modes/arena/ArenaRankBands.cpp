/*
 * Works out the band of a board position straight from the raw brackets, without building rank
 * objects. Of chains the rank definitions, BandOf picks the first one that takes the position, and
 * LookOf turns that index into a preset. Nothing is kept between calls, so a lookup by bracket
 * index derives the definitions anew.
 */
#include "game/modes/arena/ArenaRankBands.h"

#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/modes/arena/ArenaRankVisualDefinition.h"

namespace Kelvo {

std::vector<Engine::Ref<RankDefinition>> ArenaRankBands::Of(const ArenaBracketDataRaw* bracket) {
    std::vector<Engine::Ref<RankDefinition>> definitions;
    // The conditional yields a temporary vector, empty without a bracket, which the range-for
    // keeps alive for the whole loop.
    for (const auto& rank : bracket ? bracket->ranks : std::vector<Engine::Ref<RankRaw>>())
        if (rank)
            definitions.push_back(
                RankDefinition::GetDefinition(*rank, definitions.empty() ? nullptr : definitions.back().get()));
    return definitions;
}

int32_t ArenaRankBands::BandOf(const std::vector<Engine::Ref<RankDefinition>>& definitions, int64_t count,
                               int32_t position) {
    // A position of 0 or less falls in no band, whatever the definitions would say of it.
    for (size_t i = 0; i < definitions.size(); ++i)
        if (position > 0 && definitions[i]->IsCorrectRank(count, position)) return static_cast<int32_t>(i);
    return -1;
}

int32_t ArenaRankBands::BandOf(const Brackets* brackets, int32_t bracketIndex, int64_t count, int32_t position) {
    if (!brackets || bracketIndex < 0 || static_cast<size_t>(bracketIndex) >= brackets->size()) return -1;
    return BandOf(Of((*brackets)[static_cast<size_t>(bracketIndex)].get()), count, position);
}

Engine::Ref<ArenaRankVisualDefinition> ArenaRankBands::LookOf(const Brackets* brackets, int32_t bracketIndex,
                                                              int64_t count, int32_t position) {
    const int32_t band = BandOf(brackets, bracketIndex, count, position);
    return band < 0 ? nullptr : ArenaRankVisualDefinition::ForBand(static_cast<size_t>(band));
}

}  // namespace Kelvo
