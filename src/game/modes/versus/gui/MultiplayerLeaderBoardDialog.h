#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/versus/gui/CountdownStep.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MultiplayerLeaderBoardPlayer;
class MultiplayerSoloLeaderBoardClientCache;
class MultiplayerSoloLeaderBoardRecord;
namespace PVP {
class PlayerVsPlayerManager;
}

/// The versus leaderboard of a bracket, browsable from bracket to bracket by their team levels, with the
/// player's own row pinned below the list in the player's own bracket and the time to the season's end.
class MultiplayerLeaderBoardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MultiplayerLeaderBoardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<MultiplayerSoloLeaderBoardClientCache>> leaderboards);

    /// The list's room under the pinned row.
    static constexpr float kPinnedRowHeight = 108;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowBracket();
    void ShowLevels();
    void SetPageButton(Engine::Button* button, Engine::Text* text, int32_t index);
    std::string LevelsText(const char* id, int32_t index) const;
    void ShowCountdown(bool forced);
    void FillGrid();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    void OnDataUpdated(const std::string& id);
    void OnPrevious();
    void OnNext();
    void OnClose();

    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::GameObject> m_LeaderboardsPart;
    Engine::Ref<Engine::Text> m_LevelsText;
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_EmptyLeaderBoardText;
    Engine::Ref<MultiplayerSoloLeaderBoardRecord> m_PlayerRecord;
    Engine::Ref<Engine::Button> m_PreviousButton;
    Engine::Ref<Engine::Text> m_PreviousLevelsText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_NextButton;
    Engine::Ref<Engine::Text> m_NextLevelsText;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_PlayerVsPlayerManager;
    Engine::Ref<MultiplayerSoloLeaderBoardClientCache> m_Leaderboards;
    int32_t m_BracketIndex = 0;
    std::vector<Engine::Ref<MultiplayerLeaderBoardPlayer>> m_Data;
    PVP::CountdownStep m_Countdown;
    int64_t m_PlayersCount = 0;
    bool m_Connected = false;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
