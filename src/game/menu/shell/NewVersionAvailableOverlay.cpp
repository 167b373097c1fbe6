/*
 * Shows the update notice with a picture chosen by Picture and a button that opens the store page.
 * Initialize passes the picture to the textures loader together with m_LoadedTexture, and
 * OnDisable calls the loader with the same holder and no picture, so the two calls belong
 * together.
 */
#include "game/menu/shell/NewVersionAvailableOverlay.h"

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/links/ExternalWebLinks.h"

namespace Kelvo {

KELVO_REGISTER(NewVersionAvailableOverlay);

void NewVersionAvailableOverlay::Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                                           Engine::Ref<ExternalWebLinks> externalWebLinks,
                                           Engine::Ref<HeroManager> heroManager) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
    m_ExternalWebLinks = std::move(externalWebLinks);
    m_HeroManager = std::move(heroManager);
}

void NewVersionAvailableOverlay::FirstInitialize() {
    m_GoToStore->onClick.Add(this, &NewVersionAvailableOverlay::GoToStore);
}

void NewVersionAvailableOverlay::OnDestroy() {
    if (m_GoToStore) m_GoToStore->onClick.Remove(this, &NewVersionAvailableOverlay::GoToStore);
    GUIOverlay::OnDestroy();
}

std::optional<Engine::AssetReference> NewVersionAvailableOverlay::Picture() const {
    // Asked quietly: before the player data arrives the roster is empty, and the layout's picture stands in.
    for (const auto& hero : m_HeroManager->heroes())
        if (hero && hero->heroId() == m_HeroId) return hero->textureAsset();
    // An empty key means that the layout names no picture either; Initialize then switches the
    // image object off.
    if (m_PenelopeTextureAsset.key.empty()) return std::nullopt;
    return m_PenelopeTextureAsset;
}

void NewVersionAvailableOverlay::Initialize() {
    // Chosen again at each set-up, so a hero who has joined the roster since the last one takes
    // the place of the layout's picture.
    const auto picture = Picture();
    m_HeroImage->gameObject().SetActive(picture.has_value());
    if (picture) m_MenuTexturesLoader->SetTexture(picture, m_LoadedTexture, m_HeroImage);
}

// The address is asked for at the tap and not kept here.
void NewVersionAvailableOverlay::GoToStore() { Engine::Device::OpenUrl(m_ExternalWebLinks->storeURL()); }

void NewVersionAvailableOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    if (m_HeroImage && m_MenuTexturesLoader)
        m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroImage);
}

}  // namespace Kelvo
