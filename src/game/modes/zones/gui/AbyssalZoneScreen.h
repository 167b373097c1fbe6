#pragma once
#include <cstdint>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbyssalZoneDialog;
class AbyssalZoneInfoDialog;
class AbyssalZoneStage;
class AbyssalZoneCongratulationsDialog;
class ConfirmDialog;
class DarkZoneManager;
class DarkZoneMission;
class DarkZoneScreen;
class DarkZoneStageGui;
class GameModesScreen;
class GameModesUnlockManager;
class SelectAbyssalZoneManager;
class SelectDarkZoneManager;
class Wallet;

/// The abyssal stages that follow the regular dark zone, one a page, each bought with abyssal-zone tickets once
/// the stage before it is finished. A stage not yet open or not bought lies under a cover that offers the purchase
/// at the stage's price; a bought one plays as a dark-zone stage. The first visit explains the zone.
class AbyssalZoneScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<AbyssalZoneScreen>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectAbyssalZoneManager> selection,
                   Engine::Ref<SelectDarkZoneManager> darkZoneSelection,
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
    void ShowLockedCover(const AbyssalZoneStage& stage);
    void PlayOpenedAnimation();
    /// The zone explained once, on the first visit.
    void ShowInfoOnce();
    void ChangeStageTo(int32_t index);
    const Engine::Ref<AbyssalZoneStage>* ShownStage() const;
    void OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission);
    void OnAfterClaim();
    /// The congratulations once the whole ladder is won on this screen, when nothing else is in the way.
    void ShowCongratulationsWhenIdle();
    void OnRefreshed();
    void OnStageUnlocked();
    void OnPreviousStageClicked() { ChangeStageTo(m_SelectedIndex - 1); }
    void OnNextStageClicked() { ChangeStageTo(m_SelectedIndex + 1); }
    void OnBuyClicked();
    void OnInfoClicked();
    void OnDarkZoneButtonClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_WaitingText;
    Engine::Ref<DarkZoneStageGui> m_StageGui;
    Engine::Ref<Engine::GameObject> m_LockedCover;
    Engine::Ref<Engine::Text> m_LockedText;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_BuyPrice;
    Engine::Ref<Engine::Button> m_PreviousButton;
    Engine::Ref<Engine::Button> m_NextButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_DarkZoneButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<SelectAbyssalZoneManager> m_Selection;
    Engine::Ref<SelectDarkZoneManager> m_DarkZoneSelection;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneScreen>> m_DarkZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneDialog>> m_Dialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneCongratulationsDialog>> m_CongratulationsDialog;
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
