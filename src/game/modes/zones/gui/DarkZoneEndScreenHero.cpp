#include "game/modes/zones/gui/DarkZoneEndScreenHero.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/zones/gui/DarkZoneTiredDialog.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneEndScreenHero);

void DarkZoneEndScreenHero::Describe(Engine::Type<DarkZoneEndScreenHero>& type) {
    type.Name("Kelvo::DarkZoneEndScreenHero")
        .Base<EndScreenHeroRecord>()
        .Field("m_UnlimitedStamina", &DarkZoneEndScreenHero::m_UnlimitedStamina);
}

void DarkZoneEndScreenHero::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                      Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    Inject(std::move(pool.value), std::move(guiModule.value), std::move(dialogCache.value));
    if (menu.value) m_TiredDialog = menu.value->Reference<DarkZoneTiredDialog>();
}

void DarkZoneEndScreenHero::InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader) {
    if (!hero) return InitializeEmpty();
    StopAnimation();
    const bool unlimited = hero->hasUnlimitedDarkZoneStamina();
    ShowHero(hero, isLeader, !unlimited && hero->darkZoneStamina() == 0);
    m_IsForAnimation = !unlimited;
    const auto [look, spent] =
        DarkZoneStaminaRow::LookBeforeSpend(false, unlimited, hero->maxDarkZoneStamina(), hero->darkZoneStamina());
    InitializeDarkZoneStamina(look, spent);
}

void DarkZoneEndScreenHero::InitializeEmpty() {
    StopAnimation();
    ShowEmpty();
    InitializeDarkZoneStamina({}, -1);
}

void DarkZoneEndScreenHero::InitializeDarkZoneStamina(const DarkZoneStaminaRow::Look& look, int32_t indexToAnimate) {
    m_IndexToAnimate = indexToAnimate;
    m_Stamina.Use(m_Grid, m_Pool, m_UnlimitedStamina);
    m_Stamina.Show(look);
    ShowTired(look.tired);
}

void DarkZoneEndScreenHero::Animate(float dur, float delay) {
    if (!m_IsForAnimation || m_IndexToAnimate < 0) return;
    if (static_cast<size_t>(m_IndexToAnimate) < m_Stamina.marks().size())
        m_Stamina.marks().pip(static_cast<size_t>(m_IndexToAnimate))->Animate(delay, dur);
    // The point spent was the last one: the hero turns tired as it goes out.
    if (m_IndexToAnimate == 0) FadeTiredIn(dur, delay);
}

void DarkZoneEndScreenHero::UpdateLook() {
    if (!m_Hero || m_Hero->hasUnlimitedDarkZoneStamina()) return;
    StopAnimation();
    InitializeDarkZoneStamina(DarkZoneStaminaRow::LookOf(m_Hero), -1);
}

void DarkZoneEndScreenHero::StopAnimation() {
    if (m_IndexToAnimate >= 0 && static_cast<size_t>(m_IndexToAnimate) < m_Stamina.marks().size())
        m_Stamina.marks().pip(static_cast<size_t>(m_IndexToAnimate))->StopAnimations();
    StopTiredFade();
}

void DarkZoneEndScreenHero::BeforeHide() {
    StopAnimation();
    m_Stamina.Clear();
    ReleaseButton();
}

Engine::Ref<Tarnwick::Core::GUIDialog> DarkZoneEndScreenHero::heroDialog() const {
    const auto dialog = m_TiredDialog ? m_TiredDialog->Value() : nullptr;
    return dialog ? dialog.As<Tarnwick::Core::GUIDialog>() : nullptr;
}

}  // namespace Kelvo
