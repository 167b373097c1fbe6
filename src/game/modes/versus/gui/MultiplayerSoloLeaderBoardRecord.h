#pragma once
#include <cstdint>

#include "game/modes/leaderboards/gui/LeaderBoardPlayerRecordGui.h"

namespace Kelvo {

class MultiplayerLeaderBoardPlayer;
namespace PVP {
class PlayerVsPlayerManager;
}

/// One row of the versus leaderboard in the look of its place's rank, with the player's trophies.
class MultiplayerSoloLeaderBoardRecord : public LeaderBoardPlayerRecordGui {
public:
    static void Describe(Engine::Type<MultiplayerSoloLeaderBoardRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus);

    /// Shows the row at `position` of a board of `count` players of the bracket `bracketIndex`: 0 for a player
    /// not on the board, negative for a place beyond the list.
    void Initialize(const MultiplayerLeaderBoardPlayer& player, int32_t bracketIndex, int64_t count, int32_t position);

private:
    Engine::Ref<PVP::PlayerVsPlayerManager> m_PlayerVsPlayerManager;
};

}  // namespace Kelvo
