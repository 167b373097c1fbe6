#pragma once
#include <cstdint>
#include <string>

#include "game/model/records/competition/LeaderboardItemDataRaw.h"
#include "game/modes/leaderboards/LeaderBoardItem.h"

namespace Kelvo {

/// A row ranked by points: most points first, and of equal points the one that reached them first.
class PointsLeaderBoardPlayer : public LeaderBoardItemPlayer {
public:
    PointsLeaderBoardPlayer(Engine::Ref<Hero> hero, const std::string& ownPlayerId, const LeaderboardItemDataRaw& raw);

    int32_t CompareTo(const PointsLeaderBoardPlayer& other) const;
    int32_t points() const { return m_Points; }

private:
    int32_t m_Points = 0;
};

/// A row of a versus bracket: its points are the player's trophies.
class MultiplayerLeaderBoardPlayer : public PointsLeaderBoardPlayer {
public:
    using PointsLeaderBoardPlayer::PointsLeaderBoardPlayer;
};

/// A row of a solo live event. Its cache replaces the player's row as a whole, so the row never changes.
class EventLeaderBoardPlayer : public PointsLeaderBoardPlayer {
public:
    using PointsLeaderBoardPlayer::PointsLeaderBoardPlayer;
    void UpdateCurrentPlayer(const LeaderBoardItemPlayer&) override {}
};

/// The order of rows ranked by points, shared by player and alliance rows.
inline int32_t ComparePoints(int32_t points, int64_t updateTime, int32_t otherPoints, int64_t otherUpdateTime) {
    if (points != otherPoints) return points > otherPoints ? -1 : 1;
    return (updateTime > otherUpdateTime) - (updateTime < otherUpdateTime);
}

}  // namespace Kelvo
