#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/arena/ArenaRank.h"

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

class WaitingGui;

/// What the rank dialogs of both arena kinds share: the ranks of the player's bracket with what each pays when
/// the arena ends, in a pooled grid, and the player's own rank, as the bracket's cached leaderboard places the
/// player, marked. While the mode's data reloads it waits.
template <class TManager, class TCache>
class ArenaRanksDialogOf : public Tarnwick::Core::GUIDialog {
public:
    template <class D>
    static void DescribeFields(Engine::Type<D>& type) {
        type.template Base<Tarnwick::Core::GUIDialog>()
            .Field("m_CloseButton", &ArenaRanksDialogOf::m_CloseButton)
            .Field("m_TitleText", &ArenaRanksDialogOf::m_TitleText)
            .Field("m_LoadingPart", &ArenaRanksDialogOf::m_LoadingPart)
            .Field("m_WaitingGui", &ArenaRanksDialogOf::m_WaitingGui)
            .Field("m_RewardsPart", &ArenaRanksDialogOf::m_RewardsPart)
            .Field("m_RecordsPooledGrid", &ArenaRanksDialogOf::m_RecordsPooledGrid)
            .Injection(&ArenaRanksDialogOf::Construct);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<TManager>> manager, Engine::Optional<Engine::Ref<TCache>> leaderboards);

protected:
    /// The dialog's title, by the arena's own name.
    virtual std::string Title() const = 0;

    Engine::Ref<TManager> m_Manager;

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloseClicked();
    void OnBoardUpdated(const std::string& id);
    void OnModeDataLoaded();
    bool modeDataLoading() const;
    void ShowLoading(bool loading);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::GameObject> m_RewardsPart;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RecordsPooledGrid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<TCache> m_Leaderboards;
    ArenaRank::Ranks m_Data;
    Engine::Ref<ArenaRank> m_CurrentRank;
    bool m_Connected = false;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
