/*
 * Colours a hero view's glow and picks its element icon from a gauge's element, while the picture
 * comes separately through ShowHero.
 */
#include "game/menu/features/carousel/HeroAssemblyWidgetHeroGui.h"

#include "engine/ui/Image.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyWidgetHeroGui);

void HeroAssemblyWidgetHeroGui::Describe(Engine::Type<HeroAssemblyWidgetHeroGui>& type) {
    type.Name("Kelvo::HeroAssemblyWidgetHeroGui")
        .Base<HeroBigPictureGui>()
        .Field("m_ElementIcon", &HeroAssemblyWidgetHeroGui::m_ElementIcon);
}

void HeroAssemblyWidgetHeroGui::Initialize(const Engine::Ref<ElementGauge>& gauge) {
    // With no gauge, or no preset for its element, the glow and icon stay as they were.
    if (!gauge) return;
    const auto preset = ElementTypeGui::GetDefinition(gauge->element());
    if (!preset) return;
    // Only the tint changes: the glow's current alpha is carried over into the new colour.
    if (glow()) glow()->SetColor(preset->elementColor.WithAlpha(glow()->alpha()));
    if (m_ElementIcon) m_ElementIcon->SetSprite(preset->iconSpriteName);
}

}  // namespace Kelvo
