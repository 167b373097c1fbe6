/*
 * Tints the group in two separate passes: SetColor reaches glows and rays but leaves the white
 * stripes alone, OverrideWhite changes just those stripes, and empty slots are skipped.
 */
#include "game/menu/widgets/Sunburst.h"

#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(Sunburst);

void Sunburst::SetColor(const Engine::Color& color) {
    for (const auto& glow : m_Glows)
        if (glow) glow->SetColor(color.WithAlpha(glow->color().a));
    for (const auto* rays : {&m_NarrowSunBurst, &m_SmallSunBurst})
        for (const auto& ray : *rays)
            if (ray) ray->SetColor(color);
}

void Sunburst::OverrideWhite(const Engine::Color& color) {
    for (const auto& stripe : m_WhiteStripes)
        if (stripe) stripe->SetColor(color);
}

}  // namespace Kelvo
