#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaLeaderBoardPlayerRecordGui;

/// What the leaderboard dialogs of both arena kinds share: one bracket's rows in a scrolling list, paged to the
/// brackets beside it by their players' levels, the player's own row pinned under the list on the own bracket.
/// Every opening starts at the player's bracket; a bracket not cached fresh shows the loading look until its
/// rows come.
template <class TManager, class TCache, class TRecord>
class ArenaLeaderBoardDialogOf : public Tarnwick::Core::GUIDialog {
public:
    template <class D>
    static void DescribeFields(Engine::Type<D>& type) {
        using S = ArenaLeaderBoardDialogOf;
        type.template Base<Tarnwick::Core::GUIDialog>()
            .Field("m_Title", &S::m_Title)
            .Field("m_LoadingImage", &S::m_LoadingImage)
            .Field("m_EmptyLeaderBoardText", &S::m_EmptyLeaderBoardText)
            .Field("m_ScrollRectTransform", &S::m_ScrollRectTransform)
            .Field("m_LeaderBoardPooledGrid", &S::m_LeaderBoardPooledGrid)
            .Field("m_PlayerRecord", &S::m_PlayerRecord)
            .Field("m_LeftButton", &S::m_LeftButton)
            .Field("m_LeftText", &S::m_LeftText)
            .Field("m_CloseButton", &S::m_CloseButton)
            .Field("m_RightButton", &S::m_RightButton)
            .Field("m_RightText", &S::m_RightText)
            .Injection(&S::Construct);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<TManager>> manager, Engine::Optional<Engine::Ref<TCache>> leaderboards);

    /// The pinned row's room under the list.
    static constexpr float kPinnedRowHeight = 100;

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Rows = typename TCache::Rows;

    void OnLeftClicked();
    void OnRightClicked();
    void OnCloseClicked();
    void OnDataUpdated(const std::string& id);
    void SetLook(bool onlyUpdateRecords);
    void SetPageButton(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& text, int32_t index);
    void InitializeLeaderBoardRecords();
    void UpdateLeaderBoardRecords();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    int32_t bracketCount() const;
    bool modeDataLoading() const;
    void OnModeDataLoaded();
    /// The players' levels of bracket `index`, from the level it opens at to the last before the next one; the
    /// top bracket is open-ended. `range` holds two values, `open` one.
    std::string LevelsText(int32_t index, const char* range, const char* open) const;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_LoadingImage;
    Engine::Ref<Engine::GameObject> m_EmptyLeaderBoardText;
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_LeaderBoardPooledGrid;
    Engine::Ref<ArenaLeaderBoardPlayerRecordGui> m_PlayerRecord;
    Engine::Ref<Engine::Button> m_LeftButton;
    Engine::Ref<Engine::Text> m_LeftText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_RightButton;
    Engine::Ref<Engine::Text> m_RightText;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<TManager> m_Manager;
    Engine::Ref<TCache> m_Leaderboards;
    Rows m_Players;
    Engine::Ref<typename TCache::Record> m_BottomPlayer;
    int32_t m_Index = 0;
    bool m_Connected = false;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
