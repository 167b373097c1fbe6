#include "game/modes/titans/gui/TitanEndScreenHero.h"

#include "framework/core/pools/GuiPool.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/titans/gui/TitanHeroScaredDialog.h"

namespace Kelvo {

KELVO_REGISTER(TitanEndScreenHero);

void TitanEndScreenHero::Describe(Engine::Type<TitanEndScreenHero>& type) {
    type.Name("Kelvo::TitanEndScreenHero").Base<EndScreenHeroRecord>();
}

void TitanEndScreenHero::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    Inject(std::move(pool.value), std::move(guiModule.value), std::move(dialogCache.value));
    if (menu.value) m_ScaredDialog = menu.value->Reference<TitanHeroScaredDialog>();
}

void TitanEndScreenHero::InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader) {
    if (!hero) return InitializeEmpty();
    StopAnimation();
    ShowHero(hero, isLeader, hero->titanStamina() == 0);
    m_IsForAnimation = true;
    // The row starts from the stamina the hero went in with; the sequence takes the fight's point away.
    ShowStamina(hero->titanStamina() + 1, hero->maxTitanStamina());
}

void TitanEndScreenHero::InitializeEmpty() {
    StopAnimation();
    ShowEmpty();
    ShowStamina(0, 0);
}

void TitanEndScreenHero::ShowStamina(int32_t stamina, int32_t maximum) {
    m_IndexToAnimate = stamina - 1;
    m_Stamina.Use(m_Grid, m_Pool);
    m_Stamina.Show(stamina, maximum);
    ShowTired(maximum > 0 && stamina == 0);
}

void TitanEndScreenHero::Animate(float dur, float delay) {
    if (!m_IsForAnimation || m_IndexToAnimate < 0 || static_cast<size_t>(m_IndexToAnimate) >= m_Stamina.size()) return;
    m_Stamina.pip(static_cast<size_t>(m_IndexToAnimate))->Animate(delay, dur);
    if (m_IndexToAnimate == 0) FadeTiredIn(dur, delay);
}

void TitanEndScreenHero::UpdateLook() {
    if (m_Hero) ShowStamina(m_Hero->titanStamina(), m_Hero->maxTitanStamina());
}

void TitanEndScreenHero::StopAnimation() {
    if (m_IndexToAnimate >= 0 && static_cast<size_t>(m_IndexToAnimate) < m_Stamina.size())
        m_Stamina.pip(static_cast<size_t>(m_IndexToAnimate))->StopAnimations();
    StopTiredFade();
}

void TitanEndScreenHero::BeforeHide() {
    m_Stamina.Clear();
    OnDestroy();
}

void TitanEndScreenHero::OnDestroy() {
    StopTiredFade();
    ReleaseButton();
}

Engine::Ref<Tarnwick::Core::GUIDialog> TitanEndScreenHero::heroDialog() const {
    const auto dialog = m_ScaredDialog ? m_ScaredDialog->Value() : nullptr;
    return dialog ? dialog.As<Tarnwick::Core::GUIDialog>() : nullptr;
}

}  // namespace Kelvo
