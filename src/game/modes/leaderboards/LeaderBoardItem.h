#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class Hero;

/// One row of a leaderboard as the screens show it. `updateTime` breaks ties of equal scores: the row that
/// reached its score first stands higher.
class LeaderBoardItem : public Engine::Object {
public:
    int64_t updateTime = 0;
    /// The player's own row, or the row of the player's alliance.
    bool isCurrentItem = false;
};

/// A row of one player. The player's own row takes over the player's look when it changes; the score stays as
/// the server ranked it.
class LeaderBoardItemPlayer : public LeaderBoardItem {
public:
    /// Copies the look (portrait, name, levels) of `currentPlayer`, on the player's own row only.
    virtual void UpdateCurrentPlayer(const LeaderBoardItemPlayer& currentPlayer);

    const std::string& playerId() const { return m_PlayerId; }
    /// 1 for the first place; 0 when the board gives no positions; -N is shown as "N+".
    int32_t position() const { return m_Position; }
    const std::string& name() const { return m_Name; }
    /// The roster's hero whose portrait stands for the player; none when the roster lacks it.
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    int32_t vipLevel() const { return m_VipLevel; }
    /// As shown: the server's level index plus 1.
    int32_t playerLevel() const { return m_PlayerLevel; }

protected:
    /// Fills the fields that every player row has from a raw row of any board.
    template <class Raw>
    void FillPlayer(Engine::Ref<Hero> hero, const std::string& ownPlayerId, const Raw& raw) {
        m_Hero = std::move(hero);
        m_PlayerId = raw.playerId;
        m_Name = raw.name;
        m_VipLevel = raw.vipLevel;
        m_PlayerLevel = raw.playerLevel + 1;
        updateTime = raw.updateTime;
        isCurrentItem = !ownPlayerId.empty() && raw.playerId == ownPlayerId;
    }
    void CopyLook(const LeaderBoardItemPlayer& currentPlayer);

    int32_t m_Position = 0;

private:
    std::string m_PlayerId;
    std::string m_Name;
    Engine::Ref<Hero> m_Hero;
    int32_t m_VipLevel = 0;
    int32_t m_PlayerLevel = 0;
};

}  // namespace Kelvo
