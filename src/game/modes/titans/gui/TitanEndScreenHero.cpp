#include "game/modes/titans/gui/TitanEndScreenHero.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/titans/gui/TitanHeroScaredDialog.h"

namespace Kelvo {

KELVO_REGISTER(TitanEndScreenHero);

namespace {

constexpr const char* kLeaderSlot = "kelvo-menu-hero-slot-leader";
constexpr const char* kSlot = "kelvo-menu-hero-slot";
constexpr float kLeaderHeight = 287, kHeight = 269;
constexpr float kTiredFadeFrames = 10;

}  // namespace

void TitanEndScreenHero::Describe(Engine::Type<TitanEndScreenHero>& type) {
    using S = TitanEndScreenHero;
    type.Name("Kelvo::TitanEndScreenHero")
        .Base<Engine::Component>()
        .Field("m_Button", &S::m_Button)
        .Field("m_LeaderPart", &S::m_LeaderPart)
        .Field("m_Background", &S::m_Background)
        .Field("m_HeroCard", &S::m_HeroCard)
        .Field("m_Portrait", &S::m_Portrait)
        .Field("m_Name", &S::m_Name)
        .Field("m_TiredPart", &S::m_TiredPart)
        .Field("m_ClassIcon", &S::m_ClassIcon)
        .Field("m_PowerText", &S::m_PowerText)
        .Field("m_StaminaGrid", &S::m_StaminaGrid);
}

void TitanEndScreenHero::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Pool = std::move(pool.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_ScaredDialog = menu.value->Reference<TitanHeroScaredDialog>();
}

void TitanEndScreenHero::InitializeHero(const Engine::Ref<Hero>& hero, bool isLeader) {
    StopAnimation();
    m_Hero = hero;
    ShowSlot(isLeader, true);
    if (m_Portrait) m_Portrait->SetSprite(hero->cardSpriteName());
    if (m_Name) m_Name->SetText(hero->name());
    if (m_ClassIcon) {
        m_ClassIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(hero->classType()));
        m_ClassIcon->SetNativeSize();
    }
    if (m_PowerText) m_PowerText->SetText(Tarnwick::Core::NumberFormatting::Format(hero->totalPower()));
    m_ForAnimation = true;
    // The row starts from the stamina the hero went in with; the sequence takes the fight's point away.
    ShowStamina(hero->titanStamina() + 1, hero->maxTitanStamina());
    if (m_Button) {
        m_Button->gameObject().SetActive(hero->titanStamina() == 0);
        if (!std::exchange(m_Connected, true)) m_Button->onClick.Add(this, &TitanEndScreenHero::OnClicked);
    }
}

void TitanEndScreenHero::InitializeEmpty() {
    StopAnimation();
    m_Hero = nullptr;
    ShowSlot(false, false);
    if (m_PowerText) m_PowerText->SetText("");
    if (m_Name) m_Name->SetText("");
    m_ForAnimation = false;
    ShowStamina(0, 0);
    if (m_Button) m_Button->gameObject().SetActive(false);
}

void TitanEndScreenHero::ShowSlot(bool isLeader, bool withHero) {
    if (m_LeaderPart) m_LeaderPart->SetActive(isLeader);
    if (m_Background) {
        m_Background->SetSprite(isLeader ? kLeaderSlot : kSlot);
        m_Background->SetAlpha(withHero ? 1.0f : 0.5f);
        if (const auto rect = m_Background->GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta({rect->sizeDelta().x, isLeader ? kLeaderHeight : kHeight});
    }
    if (m_HeroCard) m_HeroCard->SetActive(withHero);
    if (m_ClassIcon) m_ClassIcon->gameObject().SetActive(withHero);
}

void TitanEndScreenHero::ShowStamina(int32_t stamina, int32_t maximum) {
    m_PipToAnimate = stamina - 1;
    m_Stamina.Use(m_StaminaGrid, m_Pool);
    m_Stamina.Show(stamina, maximum);
    if (m_TiredPart) {
        m_TiredPart->SetAlpha(1);
        m_TiredPart->gameObject().SetActive(maximum > 0 && stamina == 0);
    }
}

void TitanEndScreenHero::Animate(float dur, float delay) {
    if (!m_ForAnimation || m_PipToAnimate < 0 || static_cast<size_t>(m_PipToAnimate) >= m_Stamina.size()) return;
    m_Stamina.pip(static_cast<size_t>(m_PipToAnimate))->Animate(delay, dur);
    if (m_PipToAnimate != 0 || !m_TiredPart) return;
    m_TiredPart->SetAlpha(0);
    m_TiredPart->gameObject().SetActive(true);
    m_TiredFade = Engine::UiTweens::Fade(*m_TiredPart, 1, kTiredFadeFrames * dur).SetDelay(delay).SetUpdate(true);
}

void TitanEndScreenHero::UpdateLook() {
    if (m_Hero) ShowStamina(m_Hero->titanStamina(), m_Hero->maxTitanStamina());
}

void TitanEndScreenHero::StopAnimation() {
    if (m_PipToAnimate >= 0 && static_cast<size_t>(m_PipToAnimate) < m_Stamina.size())
        m_Stamina.pip(static_cast<size_t>(m_PipToAnimate))->StopAnimations();
    m_TiredFade.Kill();
}

void TitanEndScreenHero::BeforeHide() {
    m_Stamina.Clear();
    OnDestroy();
}

void TitanEndScreenHero::OnClicked() {
    if (!m_Hero || !m_DialogCache || !m_GuiModule) return;
    m_DialogCache->SetAttemptedUsedHero(m_Hero);
    if (const auto dialog = m_ScaredDialog ? m_ScaredDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void TitanEndScreenHero::OnDestroy() {
    m_TiredFade.Kill();
    if (m_Button && std::exchange(m_Connected, false)) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
