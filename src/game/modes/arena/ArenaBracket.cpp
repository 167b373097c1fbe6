/*
 * Turns raw bracket definitions into brackets with ranks, restrictions and checkpoint rewards, all
 * prepared at construction. Only the rank lookup depends on changing data: it asks the boards for
 * their count on each call.
 */
#include "game/modes/arena/ArenaBracket.h"

#include <utility>

#include "game/model/data/competition/IArenaData.h"
#include "game/model/parsing/ConfigParsing.h"

namespace Kelvo {

// The definition must not be null, as the initialisers dereference it. They read the member
// because the parameter has been moved from, so `m_Definition` has to be declared before the
// members built from it.
ArenaBracket::ArenaBracket(const ArenaRank::Context& context, int32_t index,
                           Engine::Ref<ArenaBracketDataRaw> definition)
    : m_Context(context),
      m_Index(index),
      m_Definition(std::move(definition)),
      m_Ranks(ArenaRank::OfBracket(context, m_Definition.get())),
      m_Element(ConfigParsing::GetDamageType(m_Definition->elementId, false)),
      m_WeaponType(ConfigParsing::GetHeroType(m_Definition->classId, false)),
      m_Faction(ConfigParsing::GetFaction(m_Definition->factionId, false)) {
    // An empty entry for 0 leads the list, so the real checkpoints start at position 1.
    m_CheckPointRewards.push_back({0, {}});
    for (auto& checkpoint : ArenaCheckpointRewards::Along(*m_Definition, IArenaData::WAVES_IN_CHECKPOINT, false))
        m_CheckPointRewards.push_back(std::move(checkpoint));
}

ArenaBracket::List ArenaBracket::Of(const ArenaRank::Context& context,
                                    const std::vector<Engine::Ref<ArenaBracketDataRaw>>& raws) {
    List brackets;
    for (size_t i = 0; i < raws.size(); ++i)
        if (raws[i]) brackets.push_back(Engine::New<ArenaBracket>(context, static_cast<int32_t>(i), raws[i]));
    return brackets;
}

Engine::Ref<ArenaRank> ArenaBracket::RankAt(int32_t position) const {
    const auto& boards = m_Context.boards;
    // Without boards or a count function the count is 0. The boards are asked by the bracket's
    // index among the raw definitions.
    const int64_t count = boards && boards->count ? boards->count(m_Index) : 0;
    return ArenaRank::FirstHolding(m_Ranks, count, position);
}

}  // namespace Kelvo
