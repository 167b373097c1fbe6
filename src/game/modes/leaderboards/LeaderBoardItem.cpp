#include "game/modes/leaderboards/LeaderBoardItem.h"

#include "game/model/data/core/PlayerDetailData.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo {

void LeaderBoardItemPlayer::UpdateCurrentPlayer(const LeaderBoardItemPlayer& currentPlayer) {
    if (isCurrentItem) CopyLook(currentPlayer);
}

void LeaderBoardItemPlayer::CopyLook(const LeaderBoardItemPlayer& currentPlayer) {
    m_Hero = currentPlayer.m_Hero;
    // A player who never named themselves keeps the name the server's board gives them.
    if (currentPlayer.m_Name != PlayerDetailData::kNoName || m_Name.empty()) m_Name = currentPlayer.m_Name;
    m_VipLevel = currentPlayer.m_VipLevel;
    m_PlayerLevel = currentPlayer.m_PlayerLevel;
}

}  // namespace Kelvo
