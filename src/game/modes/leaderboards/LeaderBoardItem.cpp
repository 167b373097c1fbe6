/*
 * Refreshes the look of the player's own row from a newly built one. Id, position and update time
 * stay; CopyLook itself does not check whose row it is.
 */
#include "game/modes/leaderboards/LeaderBoardItem.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo {

void LeaderBoardItemPlayer::UpdateCurrentPlayer(const LeaderBoardItemPlayer& currentPlayer) {
    if (isCurrentItem) CopyLook(currentPlayer);
}

void LeaderBoardItemPlayer::CopyLook(const LeaderBoardItemPlayer& currentPlayer) {
    m_Hero = currentPlayer.m_Hero;
    m_Name = currentPlayer.m_Name;
    m_VipLevel = currentPlayer.m_VipLevel;
    m_PlayerLevel = currentPlayer.m_PlayerLevel;
}

}  // namespace Kelvo
