#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/RankRaw.h"

namespace Kelvo {

/// One rank of a versus leaderboard bracket: its place in the bracket's list, its row and which places it holds.
// TODO(leaderboards): the rank's rewards as game rewards and its look (a `MultiplayerVisualRankDefinition` of
// "Definitions/Presets/Multiplayer/") for the rank dialogs, once the rank looks exist.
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

private:
    int32_t m_RankIndex = 0;
    Engine::Ref<RankRaw> m_Data = Engine::New<RankRaw>();
    Engine::Ref<RankDefinition> m_Definition;
};

}  // namespace Kelvo
