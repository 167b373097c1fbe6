#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class ITimeLocalization;
}

namespace Kelvo {
class GameReward;
class GameRewardParsing;
class PowerFightRankVisualDefinition;
class RankDefinition;
class RankRaw;
}  // namespace Kelvo

namespace Kelvo::Alliances {

/// One rank of a power-fight group: the places it takes, its rewards and its look. Ranks come best first, each
/// place rule following from the rank before.
class PowerFightRank : public Engine::Object {
public:
    using Looks = std::vector<Engine::Ref<PowerFightRankVisualDefinition>>;

    PowerFightRank(int32_t rankIndex, Engine::Ref<RankRaw> raw, const GameRewardParsing* parsing, const Looks& looks,
                   const RankDefinition* previous);
    /// The ranks of rows in order, each with the look at its index (the last look beyond them).
    static std::vector<Engine::Ref<PowerFightRank>> Build(const std::vector<Engine::Ref<RankRaw>>& rows,
                                                          const GameRewardParsing* parsing, const Looks& looks);

    int32_t rankIndex() const { return m_RankIndex; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const Engine::Ref<PowerFightRankVisualDefinition>& visualDefinition() const { return m_VisualDefinition; }
    const Engine::Ref<RankDefinition>& definition() const { return m_Definition; }
    bool IsInRank(int32_t position, int64_t count) const;
    std::string GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const;

private:
    int32_t m_RankIndex = 0;
    Engine::Ref<RankRaw> m_Raw;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Ref<PowerFightRankVisualDefinition> m_VisualDefinition;
    Engine::Ref<RankDefinition> m_Definition;
};

}  // namespace Kelvo::Alliances
