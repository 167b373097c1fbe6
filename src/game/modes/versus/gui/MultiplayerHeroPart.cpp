#include "game/modes/versus/gui/MultiplayerHeroPart.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/versus/gui/HeroPortrait.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroPart);

void MultiplayerHeroPart::Describe(Engine::Type<MultiplayerHeroPart>& type) {
    using S = MultiplayerHeroPart;
    type.Name("Kelvo::MultiplayerHeroPart")
        .Base<Engine::Component>()
        .Field("m_Glow", &S::m_Glow)
        .Field("m_HeroImage", &S::m_HeroImage)
        .Field("emptyTint", &S::m_EmptyTint);
}

void MultiplayerHeroPart::InitializeHero(const Engine::Ref<Hero>& hero) {
    if (m_Glow) {
        m_Glow->gameObject().SetActive(static_cast<bool>(hero));
        if (hero) m_Glow->SetColor(ElementTypeGui::GetColor(hero->damageType()).WithAlpha(m_Glow->color().a));
    }
    if (m_HeroImage) PVP::HeroPortrait::Show(*m_HeroImage, hero.get(), m_EmptyTint.c_str());
}

}  // namespace Kelvo
