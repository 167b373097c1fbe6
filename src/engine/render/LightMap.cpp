#include "engine/render/LightMap.h"

namespace Engine {

const Ref<Texture>& LightMap::Uploaded() {
    if (m_Tried) return m_Texture;
    m_Tried = true;
    Ref<Texture> texture = New<Texture>();
    // Baked light is smooth: a bilinear lookup shows it as well as a trilinear one, for less.
    if (texture->SetPixels(width, height, rgba, TextureWrap::Clamp, false)) m_Texture = texture;
    return m_Texture;
}

}  // namespace Engine
