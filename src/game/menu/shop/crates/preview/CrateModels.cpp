/*
 * Registers both crate model components and writes the modular crate's logo and colour as
 * per-renderer overrides.
 */
#include "engine/render/MaterialProperties.h"
#include "engine/render/Texture.h"
#include "game/menu/shop/crates/preview/CrateModel.h"
#include "game/menu/shop/crates/preview/ModularCrateModel.h"

namespace Kelvo {

KELVO_REGISTER(CrateModel);
KELVO_REGISTER(ModularCrateModel);

void ModularCrateModel::Set(const Engine::Ref<Engine::Texture>& logo, const Engine::Color& color) {
    // A null logo writes nothing, so an override set earlier stays.
    if (m_LogoMaterial && logo) m_LogoMaterial->overrides().SetTexture("_MainTex", logo);
    if (m_ColoredTop) m_ColoredTop->overrides().SetColor("_Color", color);
}

}  // namespace Kelvo
