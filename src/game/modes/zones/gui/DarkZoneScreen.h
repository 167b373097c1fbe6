#pragma once
#include "engine/core/Ref.h"
#include "game/modes/zones/gui/ZoneStagesScreen.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Kelvo {

class DarkZoneStageLockedGui;

class AbyssalZoneScreen;
class AbyssalZoneUnlockDialog;
class DarkZoneCongratulationsDialog;
class DarkZoneDialog;
class DarkZoneInfoDialog;
class DarkZoneQuickWinUnlockDialog;
class DarkZoneResetDialog;
class DialogCache;
class GameModesUnlockManager;
class SelectDarkZoneManager;

/// The regular dark zone, one stage a page, with the zone's renewal for gold, its token store and, once the
/// ladder has abyssal stages, the way to them. It tells once that quick wins have opened and that the abyssal
/// zone has, and explains the zone on the first visit.
class DarkZoneScreen : public ZoneStagesScreen {
public:
    static void Describe(Engine::Type<DarkZoneScreen>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectDarkZoneManager> selection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void OnDisable() override;

    void ShowStageExtras(const DarkZoneStageBase* stage) override;
    void OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission) override;
    void OnLastStageClaimed() override;
    bool IsLadderWon() const override;
    void OnStageClaimed() override;
    void UpdateBonusGui(bool shown);
    Engine::Ref<Tarnwick::Core::GUIDialog> CongratulationsDialog() const override;
    bool ShowFollowUpDialog() override;
    void ShowInfoOnFirstVisit();
    void OnDarkZoneRefreshed();
    void OnInfoClicked();
    void OnResetClicked();
    void OnAbyssalZoneClicked();
    /// The bubble that tells the first claim's bonus tokens, and a flash of the keys that earn them.
    void OnBonusClicked();
    void StopBubbles();

    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Text> m_ResetPrice;
    Engine::Ref<Engine::Button> m_ShopButton;
    Engine::Ref<Engine::Button> m_AbyssalZoneButton;
    Engine::Ref<Engine::GameObject> m_BonusPart;
    Engine::Ref<Engine::Text> m_BonusAmount;
    Engine::Ref<Engine::Button> m_BonusButton;
    Engine::Ref<Engine::CanvasGroup> m_Bubbles;
    Engine::Ref<DarkZoneStageLockedGui> m_StageLockedGui;
    Engine::Tween m_BubbleTween;

    Engine::Ref<SelectDarkZoneManager> m_Selection;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneDialog>> m_Dialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneScreen>> m_AbyssalZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneUnlockDialog>> m_AbyssalUnlockDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneCongratulationsDialog>> m_CongratulationsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneQuickWinUnlockDialog>> m_QuickWinUnlockDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneResetDialog>> m_ResetDialog;
    bool m_WaitingToClaimRewards = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
