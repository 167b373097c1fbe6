/*
 * Shows the thank-you with a hero's picture that arrives in its own time. Initialize starts the
 * download through RateUsHeroPicture without waiting for it, so the dialog can open before the
 * picture is there. OnDisable clears the image again, using the same m_LoadedTexture that
 * Initialize handed over.
 */
#include "game/menu/support/rating/RateUsThankYouDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/menu/support/rating/RateUsHeroPicture.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(RateUsThankYouDialog);

void RateUsThankYouDialog::Describe(Engine::Type<RateUsThankYouDialog>& type) {
    using T = RateUsThankYouDialog;
    type.Name("Kelvo::RateUsThankYouDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroId", &T::m_HeroId)
        .Field("m_HeroTexture", &T::m_HeroTexture)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void RateUsThankYouDialog::Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                                     Engine::Ref<HeroManager> heroManager) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
    m_HeroManager = std::move(heroManager);
}

void RateUsThankYouDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RateUsThankYouDialog::OnClose);
}

void RateUsThankYouDialog::Initialize() {
    GUIDialog::Initialize();
    // The task is detached, so a missing hero or a failed download costs only the picture and not
    // the dialog.
    RateUsHeroPicture::Show(m_HeroManager, m_MenuTexturesLoader, m_HeroId, m_HeroTexture, m_LoadedTexture).Forget();
}

void RateUsThankYouDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void RateUsThankYouDialog::OnDisable() {
    GUIDialog::OnDisable();
    RateUsHeroPicture::Clear(m_MenuTexturesLoader.get(), m_HeroTexture, m_LoadedTexture);
}

void RateUsThankYouDialog::OnDestroy() {
    // Undoes the subscription from FirstInitialize, before the base class tears down its own part.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
