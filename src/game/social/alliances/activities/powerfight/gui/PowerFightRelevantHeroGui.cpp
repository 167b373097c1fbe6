#include "game/social/alliances/activities/powerfight/gui/PowerFightRelevantHeroGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightRelevantHeroGui);

void PowerFightRelevantHeroGui::Describe(Engine::Type<PowerFightRelevantHeroGui>& type) {
    using R = PowerFightRelevantHeroGui;
    type.Name("Kelvo::PowerFightRelevantHeroGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_UnlockedPart", &R::m_UnlockedPart)
        .Field("m_Card", &R::m_Card)
        .Field("m_PowerText", &R::m_PowerText);
}

void PowerFightRelevantHeroGui::InitializeHero(Engine::Ref<Hero> hero, Select select) {
    m_Hero = std::move(hero);
    m_Select = std::move(select);
    if (!m_Hero) return;
    const bool unlockable = m_Hero->canBeUnlocked();
    m_CanvasGroup->SetAlpha(m_Hero->isLockedHero() && !unlockable ? 0.5f : 1.0f);
    m_Highlight->SetActive(unlockable);
    m_UnlockedPart->SetActive(unlockable);
    m_Card->Initialize(m_Hero.get());
    m_PowerText->SetText(Tarnwick::Core::NumberFormatting::Format(m_Hero->totalPower()));
    if (!std::exchange(m_Connected, true)) m_Button->onClick.Add(this, &PowerFightRelevantHeroGui::OnClicked);
}

void PowerFightRelevantHeroGui::OnClicked() {
    if (m_Hero && m_Select) m_Select(m_Hero);
}

void PowerFightRelevantHeroGui::BeforeHide() {
    if (std::exchange(m_Connected, false)) m_Button->onClick.RemoveAll(this);
    m_Hero = nullptr;
    m_Select = nullptr;
}

}  // namespace Kelvo
