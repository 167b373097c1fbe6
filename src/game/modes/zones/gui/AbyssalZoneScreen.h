#pragma once
#include "engine/core/Ref.h"
#include "game/modes/zones/gui/ZoneStagesScreen.h"

namespace Kelvo {

class AbyssalZoneStageLockedGui;

class AbyssalZoneCongratulationsDialog;
class AbyssalZoneDialog;
class AbyssalZoneInfoDialog;
class AbyssalZoneStage;
class DarkZoneResetDialog;
class DarkZoneScreen;
class DialogCache;
class GameModesUnlockManager;
class SelectAbyssalZoneManager;
class SelectDarkZoneManager;

/// The abyssal stages that follow the regular dark zone, one a page, each bought with abyssal-zone tickets once
/// the stage before it is finished. A stage not yet open or not bought lies under a cover that offers the purchase
/// at the stage's price; a bought one plays as a dark-zone stage. The first visit explains the zone.
class AbyssalZoneScreen : public ZoneStagesScreen {
public:
    static void Describe(Engine::Type<AbyssalZoneScreen>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectAbyssalZoneManager> selection,
                   Engine::Ref<SelectDarkZoneManager> darkZoneSelection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {});

private:
    void Initialize() override;
    void FirstInitialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void OnDisable() override;

    bool IsLoaded() const override;
    bool IsWaiting(int32_t /*count*/) const override { return !IsLoaded(); }
    void ShowStageExtras(const DarkZoneStageBase* stage) override;
    void OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission) override;
    Engine::Ref<Tarnwick::Core::GUIDialog> CongratulationsDialog() const override;
    Engine::Ref<AbyssalZoneStage> ShownAbyssalStage() const;
    /// The zone explained once, on the first visit.
    void ShowInfoOnce();
    void OnDarkZoneRefreshed();
    void OnStageUnlocked();
    void OnInfoClicked();
    void OnResetClicked();
    void OnDarkZoneButtonClicked();

    Engine::Ref<AbyssalZoneStageLockedGui> m_LockedCover;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_ShopButton;
    Engine::Ref<Engine::Button> m_DarkZoneButton;

    Engine::Ref<SelectAbyssalZoneManager> m_Selection;
    Engine::Ref<SelectDarkZoneManager> m_DarkZoneSelection;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneScreen>> m_DarkZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneDialog>> m_Dialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneCongratulationsDialog>> m_CongratulationsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneResetDialog>> m_ResetDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
