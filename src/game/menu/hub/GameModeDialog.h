#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

class GameModesUnlockManager;
class Menu;

/// What the mode locked and unlocked dialogs share: a title, an icon, one main button that leads somewhere, and
/// a close button; both read the unlock manager's dialog values.
class GameModeDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GameModeDialog>& type) {
        type.Name("Kelvo::GameModeDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_TitleText", &GameModeDialog::m_TitleText)
            .Field("m_IconImage", &GameModeDialog::m_IconImage)
            .Field("m_CloseButton", &GameModeDialog::m_CloseButton);
    }
    void Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Menu>> menu);

protected:
    void OnDestroy() override;
    void FirstInitialize() override;
    /// The main button's press.
    virtual void OnMainButton() = 0;
    virtual Engine::Ref<Engine::Button> mainButton() const = 0;
    virtual void Close();

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Menu> m_Menu;
};

}  // namespace Kelvo
