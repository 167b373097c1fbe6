#pragma once
#include <cstdint>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbyssalZoneScreen;
class AbyssalZoneUnlockDialog;
class ConfirmDialog;
class DarkZoneCongratulationsDialog;
class DarkZoneDialog;
class DarkZoneManager;
class DarkZoneMission;
class DarkZoneStageGui;
class GameModesScreen;
class GameModesUnlockManager;
class SelectDarkZoneManager;
class Wallet;

/// The regular dark zone, one stage a page: the stage's number of all, its card, buttons to the stages beside
/// it, the countdown to the zone's renewal and a bought refresh of the whole ladder. While a refresh waits for the
/// server the page reads as waiting. After a stage's reward is claimed the page moves on to the next stage. Once
/// the ladder has abyssal stages a button leads to them.
class DarkZoneScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<DarkZoneScreen>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectDarkZoneManager> selection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog = {},
                   Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {});

    int32_t selectedIndex() const { return m_SelectedIndex; }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void ShowPage();
    void PlayOpenedAnimation();
    /// The notice that quick wins have opened, once.
    void ShowQuickWinNotice();
    /// The notice that the abyssal zone has opened, once the regular ladder is won.
    void ShowAbyssalUnlockNotice();
    void ChangeStageTo(int32_t index);
    void OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission);
    void OnAfterClaim();
    /// The congratulations once the whole ladder is won on this screen, when nothing else is in the way.
    void ShowCongratulationsWhenIdle();
    void OnRefreshed();
    void OnPreviousStageClicked() { ChangeStageTo(m_SelectedIndex - 1); }
    void OnNextStageClicked() { ChangeStageTo(m_SelectedIndex + 1); }
    void OnResetClicked();
    void OnShopClicked();
    void OnCloseClicked();
    void OnAbyssalZoneClicked();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_WaitingText;
    Engine::Ref<DarkZoneStageGui> m_StageGui;
    Engine::Ref<Engine::Button> m_PreviousButton;
    Engine::Ref<Engine::Button> m_NextButton;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Text> m_ResetPrice;
    Engine::Ref<Engine::Button> m_ShopButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_AbyssalZoneButton;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<SelectDarkZoneManager> m_Selection;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneDialog>> m_Dialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneScreen>> m_AbyssalZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneUnlockDialog>> m_AbyssalUnlockDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneCongratulationsDialog>> m_CongratulationsDialog;
    std::vector<Engine::Tween> m_TweenList;
    int32_t m_SelectedIndex = 0;
    int32_t m_ShownTime = -1;
    /// The whole ladder is won, and the congratulations on it have been shown; both start as the record is on
    /// every show, so that only a win seen on the screen is congratulated.
    bool m_IsCompleted = false;
    bool m_WasClaimed = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
