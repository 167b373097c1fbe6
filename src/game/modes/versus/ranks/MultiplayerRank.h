#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/modes/versus/ranks/MultiplayerVisualRankDefinition.h"

namespace Kelvo {

/// One rank of a versus leaderboard bracket: its place in the bracket's list, its row, which places it holds and
/// its look.
class MultiplayerRank : public Engine::Object {
public:
    static void Describe(Engine::Type<MultiplayerRank>& type) { type.Name("Kelvo::MultiplayerRank"); }
    MultiplayerRank() = default;
    MultiplayerRank(int32_t rankIndex, Engine::Ref<RankRaw> data, const RankDefinition* previous)
        : m_RankIndex(rankIndex),
          m_Data(std::move(data)),
          m_Definition(RankDefinition::GetDefinition(*m_Data, previous)) {}

    int32_t rankIndex() const { return m_RankIndex; }
    const Engine::Ref<RankRaw>& data() const { return m_Data; }
    const Engine::Ref<RankDefinition>& definition() const { return m_Definition; }
    /// The look of the rank's band: the presets' in rank order, the last one for ranks past them.
    Engine::Ref<MultiplayerVisualRankDefinition> look() const {
        return MultiplayerVisualRankDefinition::ForBand(static_cast<size_t>(std::max(m_RankIndex, 0)));
    }

private:
    int32_t m_RankIndex = 0;
    Engine::Ref<RankRaw> m_Data = Engine::New<RankRaw>();
    Engine::Ref<RankDefinition> m_Definition;
};

}  // namespace Kelvo
