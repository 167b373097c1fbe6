#pragma once
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/WelcomeBackDataRaw.h"

namespace Kelvo {

class GameReward;
class GameRewardParsing;

/// The data model of the player's record: rewards waiting for a player who comes back after a pause, as game
/// rewards for the screens. Each loaded record replaces them; a reply without the section leaves them.
class WelcomeBackData : public Tarnwick::Core::DataAccessObject<WelcomeBackData, WelcomeBackDataRaw> {
public:
    static void Describe(Engine::Type<WelcomeBackData>& type) { type.Name("Kelvo::WelcomeBackData"); }
    void Construct(Engine::Ref<GameRewardParsing> rewardParsing) { m_RewardParsing = std::move(rewardParsing); }

    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }

protected:
    void OnLoaded() override;

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
};

}  // namespace Kelvo
