#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/versus/gui/MultiplayerCountdownDialog.h"

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameRewardParsing;
class MultiplayerRank;

/// The ranks of the player's versus bracket with what each pays at the season's end, the rank the player holds
/// now marked, and the time to the season's end.
class MultiplayerRankDialog : public MultiplayerCountdownDialog {
public:
    static void Describe(Engine::Type<MultiplayerRankDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

protected:
    void OnDisable() override;
    const char* countdownTextId() const override { return "ID_MultiplayerRankEndsInX"; }
    void ShowContent() override;
    void OnBoardUpdated(const std::string& id) override;

private:
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    std::string ownBracketId() const;

    Engine::Ref<Engine::GameObject> m_RewardsPart;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RecordsPooledGrid;

    Engine::Ref<GameRewardParsing> m_RewardParsing;
    std::vector<Engine::Ref<MultiplayerRank>> m_Data;
    Engine::Ref<MultiplayerRank> m_CurrentRank;
};

}  // namespace Kelvo
