/*
 * Keeps a window to one picture request at a time. Use supplies the manager and a fresh record,
 * Show replaces the running request, and Clear cancels before it unloads the image that Show
 * stored last.
 */
#include "game/menu/heroes/textures/HeroBigPicture.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo {

void HeroBigPicture::Use(Engine::Ref<HeroBigTextureManager> manager) {
    m_Manager = std::move(manager);
    m_LoadedTexture = Engine::New<HeroBigTextureManager::LoadedTexture>();
}

void HeroBigPicture::Show(Engine::Ref<Hero> hero, Engine::Ref<Engine::RawImage> image,
                          Engine::Ref<Engine::GameObject> loading) {
    m_Image = std::move(image);
    m_Loading = std::move(loading);
    if (!hero || !m_Manager || !m_Image) return;
    // Emplace destroys the old source, so the old request has to be cancelled first, while its
    // source can still be reached.
    if (m_Cancellation) m_Cancellation->Cancel();
    m_Cancellation.emplace();
    m_Manager->SetUpHeroTexture(std::move(hero), m_Image, m_Loading, m_LoadedTexture, m_Cancellation->Token());
}

void HeroBigPicture::Clear() {
    if (m_Cancellation) m_Cancellation->Cancel();
    m_Cancellation.reset();
    if (m_Manager && m_Image) m_Manager->UnloadTexture(m_Image, m_Loading, m_LoadedTexture);
}

}  // namespace Kelvo
