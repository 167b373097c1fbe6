/*
 * Builds a points row from a raw server entry and orders rows by points, then by update time.
 */
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo {

PointsLeaderBoardPlayer::PointsLeaderBoardPlayer(Engine::Ref<Hero> hero, const std::string& ownPlayerId,
                                                 const LeaderboardItemDataRaw& raw)
    : m_Points(raw.score) {
    FillPlayer(std::move(hero), ownPlayerId, raw);
}

// Negative puts this row first: 50 points against 40 gives -1, and 40 each with times 7 and 9 also
// gives -1.
int32_t PointsLeaderBoardPlayer::CompareTo(const PointsLeaderBoardPlayer& other) const {
    return ComparePoints(m_Points, updateTime, other.m_Points, other.updateTime);
}

}  // namespace Kelvo
