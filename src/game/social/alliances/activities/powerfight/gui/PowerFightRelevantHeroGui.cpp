/*
 * Fills one hero card and reports a tap on it through the callback that came with the hero.
 * InitializeHero stores both first and then draws each part from m_Hero, so the private setters
 * for tier and ascension rely on its null check. It can run again for another hero without a
 * BeforeHide in between. BeforeHide undoes it: the blinking stops, the click handler goes, and
 * hero and callback are released.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightRelevantHeroGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/records/FlashTween.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightRelevantHeroGui);

void PowerFightRelevantHeroGui::Describe(Engine::Type<PowerFightRelevantHeroGui>& type) {
    using R = PowerFightRelevantHeroGui;
    type.Name("Kelvo::PowerFightRelevantHeroGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_UnlockedPart", &R::m_UnlockedPart)
        .Field("m_Card", &R::m_Card)
        .Field("m_TierPart", &R::m_TierPart)
        .Field("m_TierNumber", &R::m_TierNumber)
        .Field("m_AscensionPart", &R::m_AscensionPart)
        .Field("m_AscensionNumber", &R::m_AscensionNumber)
        .Field("m_ClassIcon", &R::m_ClassIcon)
        .Field("m_PowerText", &R::m_PowerText);
}

void PowerFightRelevantHeroGui::InitializeHero(Engine::Ref<Hero> hero, Select select) {
    m_Hero = std::move(hero);
    m_Select = std::move(select);
    // A null hero leaves the visuals as they are; OnClicked then ignores taps, since m_Hero is
    // already empty.
    if (!m_Hero) return;
    const bool unlockable = m_Hero->canBeUnlocked();
    // Only a hero that is locked and cannot be unlocked yet is dimmed to 0.5; a locked hero that
    // can be unlocked now stays at 1.0.
    m_CanvasGroup->SetAlpha(m_Hero->isLockedHero() && !unlockable ? 0.5f : 1.0f);
    SetHighlightAnimation(unlockable);
    m_UnlockedPart->SetActive(unlockable);
    if (m_Notification) m_Notification->SetActive(m_Hero->heroUpgradeNotification() > 0);
    m_Card->Initialize(m_Hero.get());
    SetTier();
    SetAscension();
    // The icon keeps the size of its place on the card.
    if (m_ClassIcon) m_ClassIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(m_Hero->classType()));
    m_PowerText->SetText(Tarnwick::Core::NumberFormatting::Format(m_Hero->totalPower()));
    // exchange yields the old flag, so the handler is added on the first fill only. Adding it on
    // each refill would call m_Select several times for one tap.
    if (!std::exchange(m_Connected, true)) m_Button->onClick.Add(this, &PowerFightRelevantHeroGui::OnClicked);
}

void PowerFightRelevantHeroGui::SetHighlightAnimation(bool play) {
    PlayBlink(m_Highlight.get(), m_HighlightTween, play);
}

void PowerFightRelevantHeroGui::SetTier() {
    if (m_TierPart) m_TierPart->SetActive(true);
    if (m_TierNumber) m_TierNumber->SetText(Tarnwick::Core::NumberFormatting::Format(m_Hero->tier()));
}

void PowerFightRelevantHeroGui::SetAscension() {
    const int32_t level = m_Hero->ascensionBoughtIndex();
    // Level 0 hides the ascension part, though the number is still written beneath it.
    if (m_AscensionPart) m_AscensionPart->SetActive(level > 0);
    if (m_AscensionNumber) m_AscensionNumber->SetText(Tarnwick::Core::NumberFormatting::Format(level));
}

void PowerFightRelevantHeroGui::OnClicked() {
    if (m_Hero && m_Select) m_Select(m_Hero);
}

void PowerFightRelevantHeroGui::BeforeHide() {
    SetHighlightAnimation(false);
    // The flag is cleared in the same step, so a repeated BeforeHide skips the removal and the
    // next InitializeHero connects the button again.
    if (std::exchange(m_Connected, false)) m_Button->onClick.RemoveAll(this);
    m_Hero = nullptr;
    m_Select = nullptr;
}

}  // namespace Kelvo
