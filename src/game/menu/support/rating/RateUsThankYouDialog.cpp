#include "game/menu/support/rating/RateUsThankYouDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/model/heroes/Hero.h"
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
    if (m_HeroTexture) m_HeroTexture->gameObject().SetActive(false);
    ShowHero().Forget();
}

Engine::Task<> RateUsThankYouDialog::ShowHero() {
    const auto hero = m_HeroManager->GetHero(m_HeroId);
    // A hero the roster lacks, or a picture that cannot be fetched, leaves the thanks without one.
    if (!hero || !m_HeroTexture || !co_await hero->PreDownloadHeroTexture()) co_return;
    m_HeroTexture->gameObject().SetActive(true);
    m_MenuTexturesLoader->SetTexture(hero->textureAsset(), m_LoadedTexture, m_HeroTexture);
}

void RateUsThankYouDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void RateUsThankYouDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_HeroTexture) m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroTexture);
}

void RateUsThankYouDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
