/*
 * Creates a preview's texture on showing and releases it on hiding, switching camera and model
 * parent along with it.
 */
#include "game/menu/shop/preview/PreviewTarget.h"

#include "engine/scene/GameObject.h"

namespace Kelvo {

bool PreviewTarget::Show(Engine::Vector2Int size) {
    // The size counts only when a texture is made; a repeated call keeps the existing one.
    const bool made = !m_RenderTexture;
    if (made) {
        m_RenderTexture = Engine::New<Engine::RenderTexture>();
        m_RenderTexture->Resize(size);
        m_Texture = Engine::Texture::ViewOf(m_RenderTexture);
        if (m_Camera) m_Camera->SetTargetTexture(m_RenderTexture);
    }
    if (m_Parent) m_Parent->gameObject().SetActive(true);
    if (m_Camera) m_Camera->SetEnabled(true);
    return made;
}

bool PreviewTarget::Hide() {
    if (m_Camera) m_Camera->SetEnabled(false);
    if (m_Parent) m_Parent->gameObject().SetActive(false);
    if (!m_RenderTexture) return false;
    // The camera lets go of the texture before the references to it are dropped.
    if (m_Camera) m_Camera->SetTargetTexture(nullptr);
    m_RenderTexture.Reset();
    m_Texture.Reset();
    return true;
}

void SetLayerDeep(Engine::Transform& transform, int layer) {
    transform.gameObject().SetLayer(layer);
    for (size_t i = 0; i < transform.childCount(); ++i) SetLayerDeep(transform.GetChild(i), layer);
}

}  // namespace Kelvo
