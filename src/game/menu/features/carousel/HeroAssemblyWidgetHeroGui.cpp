#include "game/menu/features/carousel/HeroAssemblyWidgetHeroGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyWidgetHeroGui);

void HeroAssemblyWidgetHeroGui::Describe(Engine::Type<HeroAssemblyWidgetHeroGui>& type) {
    using H = HeroAssemblyWidgetHeroGui;
    type.Name("Kelvo::HeroAssemblyWidgetHeroGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &H::m_Glow)
        .Field("m_HeroIcon", &H::m_HeroIcon)
        .Field("m_Loading", &H::m_Loading)
        .Field("m_ElementIcon", &H::m_ElementIcon);
}

void HeroAssemblyWidgetHeroGui::Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_HeroBigTextureManager = std::move(heroBigTextureManager.value);
}

void HeroAssemblyWidgetHeroGui::Initialize(const Engine::Ref<ElementGauge>& gauge) {
    if (!gauge) return;
    const auto preset = ElementTypeGui::GetDefinition(gauge->element());
    if (!preset) return;
    if (m_Glow) m_Glow->SetColor(preset->elementColor.WithAlpha(m_Glow->alpha()));
    if (m_ElementIcon) m_ElementIcon->SetSprite(preset->iconSpriteName);
}

void HeroAssemblyWidgetHeroGui::ShowHero(const Engine::Ref<Hero>& hero) {
    if (m_HeroTextureCancellationToken) m_HeroTextureCancellationToken->Cancel();
    m_HeroTextureCancellationToken.emplace();
    if (hero && m_HeroBigTextureManager && m_HeroIcon)
        m_HeroBigTextureManager->SetUpHeroTexture(hero, m_HeroIcon, m_Loading, m_LoadedTexture,
                                                  m_HeroTextureCancellationToken->Token());
}

void HeroAssemblyWidgetHeroGui::BeforeHide() {
    if (m_HeroTextureCancellationToken) m_HeroTextureCancellationToken->Cancel();
    m_HeroTextureCancellationToken.reset();
    if (m_HeroBigTextureManager && m_HeroIcon) m_HeroBigTextureManager->UnloadTexture(m_HeroIcon, {}, m_LoadedTexture);
}

}  // namespace Kelvo
