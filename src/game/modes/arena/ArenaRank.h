#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ArenaBracketDataRaw;
class ArenaRankVisualDefinition;
class GameReward;
class GameRewardParsing;
class RankDefinition;
class RankRaw;

/// One rank of an arena bracket: the places of the bracket's board it holds, what it pays when the arena ends and
/// how it looks. A bracket's ranks come best first, each place rule following from the rank before. The holiday
/// arena's rank bands are the same, read from its own board.
class ArenaRank : public Engine::Object {
public:
    /// How a mode's ranks read its leaderboards, as its cache holds them now.
    struct Boards {
        /// The rows of a bracket's board; 0 while it is not cached.
        std::function<int64_t(int32_t bracketIndex)> count;
        /// The player's position on a bracket's board; 0 while it is not cached.
        std::function<int32_t(int32_t bracketIndex)> position;
        /// The player's own bracket.
        std::function<int32_t()> ownBracket;
    };
    /// What every rank of a mode shares.
    struct Context {
        std::shared_ptr<const Boards> boards;
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
        Engine::Ref<GameRewardParsing> rewardParsing;
    };
    using Ranks = std::vector<Engine::Ref<ArenaRank>>;

    ArenaRank(Context context, int32_t rankIndex, Engine::Ref<RankRaw> data,
              Engine::Ref<ArenaRankVisualDefinition> visualDefinition, const RankDefinition* previous);
    /// The ranks of a bracket in order, each with the preset of its index (the last preset beyond them); none
    /// without a bracket.
    static Ranks OfBracket(const Context& context, const ArenaBracketDataRaw* bracket);
    /// The first of `ranks` that holds `position` on a board of `count` rows; none when none does.
    static Engine::Ref<ArenaRank> FirstHolding(const Ranks& ranks, int64_t count, int32_t position);
    /// The first of `ranks` that holds the player's own row; none while the player's board is not cached.
    static Engine::Ref<ArenaRank> FirstCurrent(const Ranks& ranks);

    int32_t rankIndex() const { return m_RankIndex; }
    const Engine::Ref<RankRaw>& data() const { return m_Data; }
    const Engine::Ref<RankDefinition>& definition() const { return m_Definition; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const Engine::Ref<ArenaRankVisualDefinition>& visualDefinition() const { return m_VisualDefinition; }
    /// The player's own row lies in this rank; never while the player's bracket is not cached.
    bool isCurrent() const;
    bool IsInRank(int32_t position, int64_t count) const;
    std::string GetRankName() const;

private:
    Context m_Context;
    int32_t m_RankIndex = 0;
    Engine::Ref<RankRaw> m_Data;
    Engine::Ref<RankDefinition> m_Definition;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Ref<ArenaRankVisualDefinition> m_VisualDefinition;
};

namespace HolidayArena {
using HolidayArenaRank = ArenaRank;
}

}  // namespace Kelvo
