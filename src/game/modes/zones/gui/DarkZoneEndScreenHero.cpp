#include "game/modes/zones/gui/DarkZoneEndScreenHero.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/gui/DarkZoneTiredDialog.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneEndScreenHero);

using GuiParts::SetActive;
using GuiParts::SetText;

void DarkZoneEndScreenHero::Describe(Engine::Type<DarkZoneEndScreenHero>& type) {
    using H = DarkZoneEndScreenHero;
    type.Name("Kelvo::DarkZoneEndScreenHero")
        .Base<Engine::Component>()
        .Field("m_Button", &H::m_Button)
        .Field("m_LeaderPart", &H::m_LeaderPart)
        .Field("m_Background", &H::m_Background)
        .Field("m_CardHeroSmallCard", &H::m_CardHeroSmallCard)
        .Field("m_CardPortrait", &H::m_CardPortrait)
        .Field("m_CardName", &H::m_CardName)
        .Field("m_HeroTiredPart", &H::m_HeroTiredPart)
        .Field("m_ClassIcon", &H::m_ClassIcon)
        .Field("m_HeroPower", &H::m_HeroPower)
        .Field("m_Grid", &H::m_Grid)
        .Field("m_UnlimitedStamina", &H::m_UnlimitedStamina);
}

void DarkZoneEndScreenHero::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                      Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Pool = std::move(pool.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_TiredDialog = menu.value->Reference<DarkZoneTiredDialog>();
}

void DarkZoneEndScreenHero::InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader) {
    if (!hero) return InitializeEmpty();
    StopAnimation();
    m_Hero = hero;
    SetSlotLook(isLeader, 1);
    SetActive(m_CardHeroSmallCard, true);
    if (m_CardPortrait) m_CardPortrait->SetSprite(hero->cardSpriteName());
    SetText(m_CardName, hero->name());
    SetActive(m_ClassIcon, true);
    if (m_ClassIcon) m_ClassIcon->SetSprite(hero->weaponTypeIconSpriteName());
    SetText(m_HeroPower, Tarnwick::Core::NumberFormatting::Format(hero->totalPower()));
    const bool unlimited = hero->hasUnlimitedDarkZoneStamina();
    m_IsForAnimation = !unlimited;
    const auto [look, spent] =
        DarkZoneStaminaRow::LookBeforeSpend(false, unlimited, hero->maxDarkZoneStamina(), hero->darkZoneStamina());
    InitializeDarkZoneStamina(look, spent);
    SetActive(m_Button, !unlimited && hero->darkZoneStamina() == 0);
    if (m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &DarkZoneEndScreenHero::OnButtonClicked);
}

void DarkZoneEndScreenHero::InitializeEmpty() {
    StopAnimation();
    m_Hero = {};
    SetSlotLook(false, 0.5f);
    SetActive(m_CardHeroSmallCard, false);
    SetActive(m_ClassIcon, false);
    SetText(m_HeroPower, "");
    m_IsForAnimation = false;
    InitializeDarkZoneStamina({}, -1);
    SetActive(m_Button, false);
}

void DarkZoneEndScreenHero::SetSlotLook(bool isLeader, float alpha) {
    SetActive(m_LeaderPart, isLeader);
    if (!m_Background) return;
    m_Background->SetAlpha(alpha);
    m_Background->SetSprite(isLeader ? "kelvo-menu-hero-slot-leader" : "kelvo-menu-hero-slot");
    if (auto rect = m_Background->gameObject().GetComponent<Engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                        isLeader ? kLeaderHeight : kWingmanHeight);
}

void DarkZoneEndScreenHero::InitializeDarkZoneStamina(const DarkZoneStaminaRow::Look& look, int32_t indexToAnimate) {
    m_IndexToAnimate = indexToAnimate;
    m_Stamina.Use(m_Grid, m_Pool, m_UnlimitedStamina);
    m_Stamina.Show(look);
    SetActive(m_HeroTiredPart, look.tired);
    if (m_HeroTiredPart) m_HeroTiredPart->SetAlpha(1);
}

void DarkZoneEndScreenHero::Animate(float dur, float delay) {
    if (!m_IsForAnimation || m_IndexToAnimate < 0) return;
    if (static_cast<size_t>(m_IndexToAnimate) < m_Stamina.marks().size())
        m_Stamina.marks().pip(static_cast<size_t>(m_IndexToAnimate))->Animate(delay, dur);
    if (m_IndexToAnimate != 0 || !m_HeroTiredPart) return;
    // The point spent was the last one: the hero turns tired as it goes out.
    m_HeroTiredPart->SetAlpha(0);
    SetActive(m_HeroTiredPart, true);
    m_TiredAlphaTween = Engine::UiTweens::Fade(*m_HeroTiredPart, 1, 10 * dur).SetDelay(delay).SetUpdate(true);
}

void DarkZoneEndScreenHero::UpdateLook() {
    if (!m_Hero || m_Hero->hasUnlimitedDarkZoneStamina()) return;
    StopAnimation();
    InitializeDarkZoneStamina(DarkZoneStaminaRow::LookOf(m_Hero), -1);
}

bool DarkZoneEndScreenHero::isTiredButtonShown() const { return m_Button && m_Button->gameObject().activeSelf(); }

void DarkZoneEndScreenHero::StopAnimation() {
    if (m_IndexToAnimate >= 0 && static_cast<size_t>(m_IndexToAnimate) < m_Stamina.marks().size())
        m_Stamina.marks().pip(static_cast<size_t>(m_IndexToAnimate))->StopAnimations();
    if (m_TiredAlphaTween) m_TiredAlphaTween.Kill();
    m_TiredAlphaTween = {};
}

void DarkZoneEndScreenHero::BeforeHide() {
    StopAnimation();
    m_Stamina.Clear();
    if (m_Button && std::exchange(m_ConnectedEvents, false))
        m_Button->onClick.Remove(this, &DarkZoneEndScreenHero::OnButtonClicked);
}

void DarkZoneEndScreenHero::OnButtonClicked() {
    const auto dialog = m_TiredDialog ? m_TiredDialog->Value() : nullptr;
    if (!m_Hero || !dialog || !m_DialogCache || !m_GuiModule) return;
    m_DialogCache->SetAttemptedUsedHero(m_Hero);
    m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
