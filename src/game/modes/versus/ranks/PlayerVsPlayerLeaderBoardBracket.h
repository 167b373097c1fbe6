#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"
#include "game/modes/versus/ranks/MultiplayerRank.h"

namespace Kelvo::PVP {

/// One bracket of the versus solo leaderboard: the ranks its places fall into, in the server's order.
class PlayerVsPlayerLeaderBoardBracket : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsPlayerLeaderBoardBracket>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerLeaderBoardBracket");
    }
    PlayerVsPlayerLeaderBoardBracket() = default;
    explicit PlayerVsPlayerLeaderBoardBracket(const PlayerVsPlayerBracketDataRaw& bracket) {
        for (const auto& row : bracket.soloRanks) {
            if (!row) continue;
            const RankDefinition* previous = m_SoloRanks.empty() ? nullptr : m_SoloRanks.back()->definition().get();
            m_SoloRanks.push_back(
                Engine::New<MultiplayerRank>(static_cast<int32_t>(m_SoloRanks.size()), row, previous));
        }
    }

    const std::vector<Engine::Ref<MultiplayerRank>>& soloRanks() const { return m_SoloRanks; }

    /// The rank that holds a place (from 1) on a board of `count` players: the first that does, the last when none
    /// does (a player not on the board); none for a bracket without ranks.
    Engine::Ref<MultiplayerRank> GetSoloRank(int64_t count, int32_t position) const {
        for (const auto& rank : m_SoloRanks)
            if (rank->definition() && rank->definition()->IsCorrectRank(count, position)) return rank;
        return m_SoloRanks.empty() ? nullptr : m_SoloRanks.back();
    }

private:
    std::vector<Engine::Ref<MultiplayerRank>> m_SoloRanks;
};

}  // namespace Kelvo::PVP
