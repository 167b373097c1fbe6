#pragma once
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/hub/GameModeDialog.h"
#include "game/menu/hub/GameModeUnlockedParts.h"
#include "game/menu/tutorial/menu/MenuTutorialHardMode.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class GUIMenu;
}

namespace Kelvo {

class EventCycleManager;
class PrimaryEventCycleDialog;
class SecondaryEventCycleDialog;

/// Celebrates a mode the campaign has just opened and takes the player to the mode's screen. Eight modes have a
/// part of their own, four of them with a row of heroes that suit the mode; every other mode shows the classic
/// part, with the texts and icon of its preset. The campaign map sets the unlock manager's `unlockedMode` first;
/// the notice counts as seen at the show. Closing the events' notice hands over to the event cycles' dialogs that
/// have not been presented yet. While the hard-mode lesson leads on from it, it has no close button.
class GameModeUnlockedDialog : public GameModeDialog {
public:
    static void Describe(Engine::Type<GameModeUnlockedDialog>& type) {
        type.Name("Kelvo::GameModeUnlockedDialog")
            .Base<GameModeDialog>()
            .Field("m_BackgroundImage", &GameModeUnlockedDialog::m_BackgroundImage)
            .Field("m_VersusPart", &GameModeUnlockedDialog::m_VersusPart)
            .Field("m_DarkZonePart", &GameModeUnlockedDialog::m_DarkZonePart)
            .Field("m_ArenaPart", &GameModeUnlockedDialog::m_ArenaPart)
            .Field("m_AlliancesPart", &GameModeUnlockedDialog::m_AlliancesPart)
            .Field("m_RaidsPart", &GameModeUnlockedDialog::m_RaidsPart)
            .Field("m_DailyOpsPart", &GameModeUnlockedDialog::m_DailyOpsPart)
            .Field("m_EventsPart", &GameModeUnlockedDialog::m_EventsPart)
            .Field("m_CampaignHardPart", &GameModeUnlockedDialog::m_CampaignHardPart)
            .Field("m_ClassicPart", &GameModeUnlockedDialog::m_ClassicPart)
            .Field("m_DescriptionText", &GameModeUnlockedDialog::m_DescriptionText)
            .Field("m_Button", &GameModeUnlockedDialog::m_Button)
            .Field("m_ButtonTitle", &GameModeUnlockedDialog::m_ButtonTitle)
            .Field("m_DialogShowSound", &GameModeUnlockedDialog::m_DialogShowSound);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<MenuTutorialHardMode>> hardModeTutorial);

    static constexpr const char* kHardBackground = "kelvo-menu-bg-hard";
    static constexpr const char* kBackground = "kelvo-menu-shortcuts-background";

    GameModesGui::GameMode mode() const { return m_Mode; }
    /// A mode's own screen: its class, and how the warning names it when it is already shown; empty for modes
    /// without one.
    struct ModeScreen {
        std::string_view screen;
        std::string_view shownWarning;
    };
    static ModeScreen ScreenOf(GameModesGui::GameMode mode);
    void GoToMode();
    /// The hard campaign part's button, which the hard-mode tutorial points at.
    Engine::Ref<Engine::RectTransform> goToHardButtonRectTransform() const {
        return m_CampaignHardPart ? m_CampaignHardPart->goToButtonRectTransform()
                                  : Engine::Ref<Engine::RectTransform>();
    }

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnMainButton() override { GoToMode(); }
    void Close() override;
    Engine::Ref<Engine::Button> mainButton() const override { return m_Button; }

private:
    /// The mode parts, in the order they are set up.
    std::vector<Engine::Ref<GameModeUnlockedPartGui>> parts() const;
    /// The lesson starts once the dialog has come, so its close button is looked at a little later.
    Engine::Task<> HideCloseWhileTutorialRuns();
    Engine::Ref<MenuTutorialHardMode> m_HardModeTutorial;

    Engine::Ref<Engine::Image> m_BackgroundImage;
    Engine::Ref<GameModeUnlockedVersusGui> m_VersusPart;
    Engine::Ref<GameModeUnlockedDarkZoneGui> m_DarkZonePart;
    Engine::Ref<GameModeUnlockedArenaGui> m_ArenaPart;
    Engine::Ref<GameModeUnlockedAlliancesGui> m_AlliancesPart;
    Engine::Ref<GameModeUnlockedRaidsGui> m_RaidsPart;
    Engine::Ref<GameModeUnlockedDailyOpsGui> m_DailyOpsPart;
    Engine::Ref<GameModeUnlockedEventsGui> m_EventsPart;
    Engine::Ref<GameModeUnlockedCampaignHardGui> m_CampaignHardPart;
    Engine::Ref<Engine::GameObject> m_ClassicPart;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_ButtonTitle;
    Tarnwick::Core::SoundsManager::Sound m_DialogShowSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::GUIReference<PrimaryEventCycleDialog>> m_PrimaryEventCycleDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<SecondaryEventCycleDialog>> m_SecondaryEventCycleDialog;
    GameModesGui::GameMode m_Mode = GameModesGui::GameMode::Undefined;
};

}  // namespace Kelvo
