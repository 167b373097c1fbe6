/*
 * Connects a notice's close button to hiding the notice through the GUI module, and shows one icon
 * whose loaded texture is tracked in m_LoadedTexture. ShowIcon and OnDisable pass the texture
 * loader that same string, so both work on one record of what the icon holds.
 */
#include "game/modes/campaign/notices/NoticeDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Kelvo {

KELVO_REGISTER(NoticeDialog);

void NoticeDialog::Describe(Engine::Type<NoticeDialog>& type) {
    type.Name("Kelvo::NoticeDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_IconImage", &NoticeDialog::m_IconImage)
        .Field("m_CloseButton", &NoticeDialog::m_CloseButton);
}

void NoticeDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag keeps a second call from adding the handler twice, and tells OnDestroy whether
    // there is one to remove.
    if (m_CloseConnected || !m_CloseButton) return;
    m_CloseButton->onClick.Add(this, &NoticeDialog::OnCloseClicked);
    m_CloseConnected = true;
}

void NoticeDialog::ShowIcon(const char* name) {
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture(name, m_LoadedTexture, *m_IconImage);
}

void NoticeDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void NoticeDialog::OnDisable() {
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_IconImage);
    GUIDialog::OnDisable();
}

void NoticeDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    if (m_CloseConnected && m_CloseButton) m_CloseButton->onClick.Remove(this, &NoticeDialog::OnCloseClicked);
}

}  // namespace Kelvo
