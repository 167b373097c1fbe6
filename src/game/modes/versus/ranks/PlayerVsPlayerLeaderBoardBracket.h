#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"

namespace Kelvo::PVP {

/// One bracket of the versus solo leaderboard: the ranks its places fall into, in the server's order.
// TODO(leaderboards): each rank becomes a `MultiplayerRank` with its rank definition, rewards and look, and
// `GetSoloRank` answers which rank a place belongs to, once rank definitions and their looks exist.
class PlayerVsPlayerLeaderBoardBracket : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsPlayerLeaderBoardBracket>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerLeaderBoardBracket");
    }
    PlayerVsPlayerLeaderBoardBracket() = default;
    explicit PlayerVsPlayerLeaderBoardBracket(const PlayerVsPlayerBracketDataRaw& bracket)
        : m_SoloRanks(bracket.soloRanks) {}

    const std::vector<Engine::Ref<RankRaw>>& soloRanks() const { return m_SoloRanks; }

private:
    std::vector<Engine::Ref<RankRaw>> m_SoloRanks;
};

}  // namespace Kelvo::PVP
