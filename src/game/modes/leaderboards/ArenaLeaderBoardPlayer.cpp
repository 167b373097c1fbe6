/*
 * Builds an arena row from the server's raw record and ranks rows by position alone.
 */
#include "game/modes/leaderboards/ArenaLeaderBoardPlayer.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo {

ArenaLeaderBoardPlayer::ArenaLeaderBoardPlayer(Engine::Ref<Hero> hero, const std::string& ownPlayerId,
                                               const ArenaLeaderBoardItemDataRaw& raw, int32_t bracketIndex)
    : m_WaveNumber(raw.wave),
      m_BossDamage(raw.bossDamage),
      m_FinishTime(raw.finishSeconds),
      m_BracketIndex(bracketIndex) {
    FillPlayer(std::move(hero), ownPlayerId, raw);
    // The position belongs to the base class, so it cannot be set in the initialiser list.
    m_Position = static_cast<int32_t>(raw.position);
}

int32_t ArenaLeaderBoardPlayer::CompareTo(const ArenaLeaderBoardPlayer& other) const {
    // Yields 1, 0 or -1 without a subtraction that could overflow.
    return (m_Position > other.m_Position) - (m_Position < other.m_Position);
}

}  // namespace Kelvo
