#pragma once
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/hub/GameModeDialog.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

/// Celebrates a mode the campaign has just opened, with the mode's texts and icon, and takes the player to the
/// mode's screen. The campaign map sets the unlock manager's `unlockedMode` first; the notice counts as seen at
/// the show.
// TODO(modes): the eight modes' own parts, four of them with a row of heroes that suit the mode (spare cards hidden
// when a mode lists fewer heroes), and the event cycle dialogs after an events unlock; every mode uses the classic
// part meanwhile.
// TODO(tutorial): hide the close button two frames after the show while the hard-mode menu tutorial runs.
class GameModeUnlockedDialog : public GameModeDialog {
public:
    static void Describe(Engine::Type<GameModeUnlockedDialog>& type) {
        type.Name("Kelvo::GameModeUnlockedDialog")
            .Base<GameModeDialog>()
            .Field("m_BackgroundImage", &GameModeUnlockedDialog::m_BackgroundImage)
            .Field("m_DescriptionText", &GameModeUnlockedDialog::m_DescriptionText)
            .Field("m_Button", &GameModeUnlockedDialog::m_Button)
            .Field("m_ButtonTitle", &GameModeUnlockedDialog::m_ButtonTitle)
            .Field("m_DialogShowSound", &GameModeUnlockedDialog::m_DialogShowSound);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
        m_SoundsManager = std::move(soundsManager.value);
    }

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

protected:
    void Show() override;
    void Initialize() override;
    void OnMainButton() override { GoToMode(); }
    Engine::Ref<Engine::Button> mainButton() const override { return m_Button; }

private:
    Engine::Ref<Engine::Image> m_BackgroundImage;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_ButtonTitle;
    Tarnwick::Core::SoundsManager::Sound m_DialogShowSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    GameModesGui::GameMode m_Mode = GameModesGui::GameMode::Undefined;
};

}  // namespace Kelvo
