#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/versus/gui/CountdownStep.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameRewardParsing;
class MultiplayerRank;
class MultiplayerSoloLeaderBoardClientCache;
namespace PVP {
class PlayerVsPlayerManager;
}

/// The ranks of the player's versus bracket with what each pays at the season's end, the rank the player holds
/// now marked, and the time to the season's end.
class MultiplayerRankDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MultiplayerRankDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<MultiplayerSoloLeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowRanks();
    void ShowCountdown(bool forced);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    void OnDataUpdated(const std::string& id);
    std::string ownBracketId() const;
    void OnClose();

    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::GameObject> m_RewardsPart;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RecordsPooledGrid;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_PlayerVsPlayerManager;
    Engine::Ref<MultiplayerSoloLeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    std::vector<Engine::Ref<MultiplayerRank>> m_Data;
    Engine::Ref<MultiplayerRank> m_CurrentRank;
    PVP::CountdownStep m_Countdown;
    bool m_Connected = false;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
