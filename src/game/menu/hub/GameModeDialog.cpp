/*
 * Binds the main and close buttons of a mode dialog to virtual handlers, and removes both bindings
 * before the base class is destroyed.
 */
#include "game/menu/hub/GameModeDialog.h"

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/Menu.h"

namespace Kelvo {

KELVO_REGISTER(GameModeDialog);

void GameModeDialog::Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                               Engine::Optional<Engine::Ref<Menu>> menu) {
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_Menu = std::move(menu.value);
}

void GameModeDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The subclass supplies both the button and its action through virtual calls; a subclass
    // without a main button returns null and gets no binding.
    if (auto button = mainButton()) button->onClick.Add(this, [this] { OnMainButton(); });
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &GameModeDialog::Close);
}

void GameModeDialog::OnDestroy() {
    if (auto button = mainButton()) button->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void GameModeDialog::Close() { m_GuiModule->HideDialog(Engine::Ref<GameModeDialog>(this)); }

}  // namespace Kelvo
