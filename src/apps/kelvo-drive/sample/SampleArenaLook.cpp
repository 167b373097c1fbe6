#include "apps/kelvo-drive/sample/SampleArenaLook.h"

namespace Kelvo::Sample {

KELVO_REGISTER(SampleArenaLook);

void SampleArenaLook::OnEnable() {
    m_Loader->SpriteAtlasReadyToShow.Add(this, &SampleArenaLook::OnAtlasReady);
    SetLook();
}

void SampleArenaLook::OnDisable() {
    ShowSprites(false);
    // The loader may go first when the scene is unloaded.
    if (!m_Loader) return;
    m_Loader->SpriteAtlasReadyToShow.Remove(this, &SampleArenaLook::OnAtlasReady);
    m_Loader->FreeRemoteAtlas(m_AtlasId);
}

void SampleArenaLook::OnAtlasReady(std::string id) {
    if (id == m_AtlasId) SetLook();
}

void SampleArenaLook::SetLook() {
    // The first ask starts the download; the loader's announcement brings the window back here.
    ShowSprites(static_cast<bool>(m_Loader->GetRemoteAtlas(m_AtlasId)));
}

void SampleArenaLook::ShowSprites(bool shown) {
    for (size_t i = 0; i < m_Images.size(); ++i) {
        const Engine::Ref<Engine::Image>& image = m_Images[i];
        if (!image) continue;
        // Without the atlas no image may name its sprites: no atlas would have them.
        image->SetSprite(shown && i < m_Sprites.size() ? m_Sprites[i] : std::string());
        if (shown) image->SetNativeSize();
        image->gameObject().SetActive(shown);
    }
    if (m_Loading) m_Loading->SetActive(!shown);
}

}  // namespace Kelvo::Sample
