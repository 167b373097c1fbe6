#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/versus/gui/MultiplayerCountdownDialog.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MultiplayerLeaderBoardPlayer;
class MultiplayerSoloLeaderBoardRecord;

/// The versus leaderboard of a bracket, browsable from bracket to bracket by their team levels, with the
/// player's own row pinned below the list in the player's own bracket and the time to the season's end.
class MultiplayerLeaderBoardDialog : public MultiplayerCountdownDialog {
public:
    static void Describe(Engine::Type<MultiplayerLeaderBoardDialog>& type);

    /// The list's room under the pinned row.
    static constexpr float kPinnedRowHeight = 108;

protected:
    void FirstInitialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    const char* countdownTextId() const override { return "ID_MultiplayerLeaderBoardResetsInX"; }
    void ShowContent() override;
    void OnBoardUpdated(const std::string& id) override;

private:
    void ShowLevels();
    void SetPageButton(Engine::Button* button, Engine::Text* text, int32_t index);
    std::string LevelsText(const char* id, int32_t index) const;
    void FillGrid();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    void OnPrevious();
    void OnNext();

    Engine::Ref<Engine::GameObject> m_LeaderboardsPart;
    Engine::Ref<Engine::Text> m_LevelsText;
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_EmptyLeaderBoardText;
    Engine::Ref<MultiplayerSoloLeaderBoardRecord> m_PlayerRecord;
    Engine::Ref<Engine::Button> m_PreviousButton;
    Engine::Ref<Engine::Text> m_PreviousLevelsText;
    Engine::Ref<Engine::Button> m_NextButton;
    Engine::Ref<Engine::Text> m_NextLevelsText;

    int32_t m_BracketIndex = 0;
    std::vector<Engine::Ref<MultiplayerLeaderBoardPlayer>> m_Data;
    int64_t m_PlayersCount = 0;
    bool m_Connected = false;
};

}  // namespace Kelvo
