#pragma once
#include <cstdint>
#include <string>

#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/modes/leaderboards/LeaderBoardItem.h"

namespace Kelvo {

/// A row of an arena bracket: the wave reached, the boss damage and the time of the last stretch, ranked by the
/// position the server or the cache gave it.
class ArenaLeaderBoardPlayer : public LeaderBoardItemPlayer {
public:
    ArenaLeaderBoardPlayer(Engine::Ref<Hero> hero, const std::string& ownPlayerId,
                           const ArenaLeaderBoardItemDataRaw& raw, int32_t bracketIndex);

    /// Position ascending; equal positions compare equal.
    int32_t CompareTo(const ArenaLeaderBoardPlayer& other) const;

    int32_t waveNumber() const { return m_WaveNumber; }
    int64_t bossDamage() const { return m_BossDamage; }
    /// Milliseconds.
    int64_t finishTime() const { return m_FinishTime; }
    int32_t bracketIndex() const { return m_BracketIndex; }

private:
    int32_t m_WaveNumber = 0;
    int64_t m_BossDamage = 0;
    int64_t m_FinishTime = 0;
    int32_t m_BracketIndex = 0;
};

/// A row of a holiday arena bracket, alike in every field.
class HolidayArenaLeaderBoardPlayer : public ArenaLeaderBoardPlayer {
public:
    using ArenaLeaderBoardPlayer::ArenaLeaderBoardPlayer;
};

}  // namespace Kelvo
