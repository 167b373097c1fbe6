#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"

namespace Kelvo {
class GameRewardParsing;
class HeroManager;
class PowerFightLeaderBoardAlliance;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class Alliance;
class AlliancePowerFightResultDataRaw;
class IAlliancePlayer;

/// The result of the player's alliance's last power fight, as the server handed it out: the group's final board,
/// the members by what they submitted, the rank held and the player's rewards.
class PowerFightResultData : public Engine::Object {
public:
    struct Context {
        const GameRewardParsing* parsing = nullptr;
        PowerFightRank::Looks looks;
        Engine::Ref<Alliance> alliance;
        Engine::Ref<HeroManager> heroes;
        std::string playerId;
        int64_t now = 0;
    };

    PowerFightResultData(const AlliancePowerFightResultDataRaw& raw, const Context& context);

    int32_t alliancesCount() const { return m_AlliancesCount; }
    /// 1 for the first place; below 1 for an alliance that was not placed.
    int32_t yourAlliancePosition() const { return m_YourAlliancePosition; }
    const Engine::Ref<PowerFightLeaderBoardAlliance>& yourAlliance() const { return m_YourAlliance; }
    const std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& alliances() const { return m_Alliances; }
    const std::vector<Engine::Ref<IAlliancePlayer>>& members() const { return m_Members; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    bool enoughContribution() const { return m_EnoughContribution; }
    const std::vector<Engine::Ref<PowerFightRank>>& ranks() const { return m_Ranks; }
    /// The first rank that takes the place on a board of that many alliances; none when none does.
    Engine::Ref<PowerFightRank> GetRank(int32_t position, int64_t countOfAlliances) const;

private:
    int32_t m_AlliancesCount = 0;
    int32_t m_YourAlliancePosition = 0;
    Engine::Ref<PowerFightLeaderBoardAlliance> m_YourAlliance;
    std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>> m_Alliances;
    std::vector<Engine::Ref<IAlliancePlayer>> m_Members;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    bool m_EnoughContribution = false;
    std::vector<Engine::Ref<PowerFightRank>> m_Ranks;
};

}  // namespace Kelvo::Alliances
