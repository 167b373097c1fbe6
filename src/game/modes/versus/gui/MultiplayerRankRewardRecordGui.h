#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/leaderboards/gui/RankRewardRecordGui.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class GameReward;
class MultiplayerRank;

/// One rank of the versus rank list in its look, with "you are here" on the rank the player holds now.
class MultiplayerRankRewardRecordGui : public RankRewardRecordGui {
public:
    static void Describe(Engine::Type<MultiplayerRankRewardRecordGui>& type);

    /// `currentRank` is the player's, or none; `isSolo` names the player rather than the player's alliance.
    void Initialize(const MultiplayerRank& rank, const MultiplayerRank* currentRank,
                    const std::vector<Engine::Ref<GameReward>>& rewards, bool isSolo);

private:
    Engine::Ref<Engine::Text> m_YouAreHere;
    Engine::Ref<Engine::GameObject> m_LowContribution;
};

}  // namespace Kelvo
