#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

class GameModesUnlockManager;
class Menu;

/// Celebrates a mode the campaign has just opened, with the mode's texts and icon, and takes the player to the
/// mode's screen. The campaign map sets the unlock manager's `unlockedMode` first; the notice counts as seen at
/// the show.
// TODO(modes): the eight modes' own parts, four of them with a row of heroes that suit the mode, and the event
// cycle dialogs after an events unlock; every mode uses the classic part meanwhile.
class GameModeUnlockedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GameModeUnlockedDialog>& type) {
        type.Name("Kelvo::GameModeUnlockedDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_TitleText", &GameModeUnlockedDialog::m_TitleText)
            .Field("m_IconImage", &GameModeUnlockedDialog::m_IconImage)
            .Field("m_DescriptionText", &GameModeUnlockedDialog::m_DescriptionText)
            .Field("m_Button", &GameModeUnlockedDialog::m_Button)
            .Field("m_ButtonTitle", &GameModeUnlockedDialog::m_ButtonTitle)
            .Field("m_CloseButton", &GameModeUnlockedDialog::m_CloseButton)
            .Field("m_DialogShowSound", &GameModeUnlockedDialog::m_DialogShowSound);
    }
    void Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    GameModesGui::GameMode mode() const { return m_Mode; }
    /// The class of a mode's own screen; empty for modes without one.
    static std::string_view ScreenOf(GameModesGui::GameMode mode);
    void GoToMode();

protected:
    void OnDestroy() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void Close();

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_ButtonTitle;
    Engine::Ref<Engine::Button> m_CloseButton;
    Tarnwick::Core::SoundsManager::Sound m_DialogShowSound;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    GameModesGui::GameMode m_Mode = GameModesGui::GameMode::Undefined;
};

}  // namespace Kelvo
