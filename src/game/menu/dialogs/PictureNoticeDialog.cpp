/*
 * Supplies what picture notices have in common: connecting the close button, loading a picture and
 * handing it back when the dialog is disabled. A derived notice provides the image through
 * picture() and calls ShowPicture while it fills itself; the name of the loaded texture stays
 * private here, so loading and release both go through that one method.
 */
#include "game/menu/dialogs/PictureNoticeDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"

namespace Kelvo {

KELVO_REGISTER(PictureNoticeDialog);

void PictureNoticeDialog::Describe(Engine::Type<PictureNoticeDialog>& type) {
    type.Name("Kelvo::PictureNoticeDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &PictureNoticeDialog::m_Title)
        .Field("m_Description", &PictureNoticeDialog::m_Description)
        .Field("m_CloseButton", &PictureNoticeDialog::m_CloseButton);
}

void PictureNoticeDialog::Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_DialogCache = std::move(dialogCache.value);
    m_TexturesLoader = std::move(texturesLoader.value);
}

void PictureNoticeDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The pointer names a virtual method, so a derived class that overrides OnCloseClicked gets
    // the click without connecting anything itself.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &PictureNoticeDialog::OnCloseClicked);
}

void PictureNoticeDialog::ShowPicture(const std::string& textureName) {
    // A notice without an image or a loader simply goes without a picture.
    if (const auto image = picture(); image && m_TexturesLoader)
        m_TexturesLoader->SetTexture(textureName, m_LoadedTexture, *image);
}

void PictureNoticeDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void PictureNoticeDialog::OnDisable() {
    GUIDialog::OnDisable();
    // When no texture was recorded as loaded, there is nothing to hand back and the loader is not
    // called.
    if (!m_LoadedTexture.empty()) ShowPicture({});
}

void PictureNoticeDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &PictureNoticeDialog::OnCloseClicked);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
