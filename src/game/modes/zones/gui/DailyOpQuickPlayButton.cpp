/*
 * Sets up the quick-play count buttons and runs the glow on those that can be played.
 * InitializeCounts numbers the buttons, and Initialize derives the texts, the price and the
 * interactable state of each. The wish for a glow is kept in m_EffectWanted apart from the running
 * tween, so that OnEnable and OnDisable can start and stop the glow without a new Initialize.
 */
#include "game/modes/zones/gui/DailyOpQuickPlayButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpQuickPlayButton);

void DailyOpQuickPlayButton::Describe(Engine::Type<DailyOpQuickPlayButton>& type) {
    type.Name("Kelvo::DailyOpQuickPlayButton")
        .Base<Engine::Component>()
        .Field("m_Button", &DailyOpQuickPlayButton::m_Button)
        .Field("m_EffectAnimation", &DailyOpQuickPlayButton::m_EffectAnimation)
        .Field("m_WinsText", &DailyOpQuickPlayButton::m_WinsText)
        .Field("m_CostText", &DailyOpQuickPlayButton::m_CostText);
}

void DailyOpQuickPlayButton::InitializeCounts(const std::vector<Engine::Ref<DailyOpQuickPlayButton>>& buttons,
                                              int32_t remainingWins, int32_t ticketCost, bool showAnimationEffect) {
    // The count comes from the position in the list, so a null entry still uses up its number:
    // with the second one null, the others show x1 and x3.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->Initialize(static_cast<int32_t>(i) + 1, remainingWins, ticketCost, showAnimationEffect);
}

void DailyOpQuickPlayButton::Initialize(int32_t numberOfWins, int32_t remainingWins, int32_t ticketCost,
                                        bool showAnimationEffect) {
    m_Number = numberOfWins;
    GuiParts::SetText(m_WinsText, "x" + std::to_string(numberOfWins));
    GuiParts::SetText(m_CostText, Tarnwick::Core::NumberFormatting::Format(ticketCost * numberOfWins));
    // With a ticket price of 2, the button for 3 wins shows a cost of 6. It is disabled when 1 or
    // 2 wins are left, and enabled at 0, where a tap leads to the reset.
    const bool playable = IsPlayable(numberOfWins, remainingWins);
    if (m_Button) m_Button->SetInteractable(playable);
    m_EffectWanted = showAnimationEffect && playable;
    // An inactive button just remembers the wish, and OnEnable starts the glow later.
    SetEffect(m_EffectWanted && gameObject().activeInHierarchy());
}

bool DailyOpQuickPlayButton::isInteractable() const { return m_Button && m_Button->interactable(); }

bool DailyOpQuickPlayButton::isEffectShown() const {
    return m_EffectAnimation && m_EffectAnimation->gameObject().activeSelf();
}

void DailyOpQuickPlayButton::OnEnable() {
    if (m_Button) m_Button->onClick.Add(this, &DailyOpQuickPlayButton::OnButtonClicked);
    SetEffect(m_EffectWanted);
}

void DailyOpQuickPlayButton::OnDisable() {
    if (m_Button) m_Button->onClick.Remove(this, &DailyOpQuickPlayButton::OnButtonClicked);
    // m_EffectWanted is not cleared, so the glow returns when the button is enabled again.
    SetEffect(false);
}

void DailyOpQuickPlayButton::SetEffect(bool shown) {
    // The glow loops without end, so the old tween has to be killed before the alpha is reset or
    // another one starts.
    if (m_EffectTween) m_EffectTween.Kill();
    m_EffectTween = {};
    if (!m_EffectAnimation) return;
    GuiParts::SetActive(m_EffectAnimation, shown);
    if (!shown) return;
    // A glow that breathes around the count while the op can be won at once.
    m_EffectAnimation->SetAlpha(0);
    // The alpha rises from 0 to 0.8 in 0.6 seconds and falls back in the same time, so a full
    // breath takes 1.2 seconds.
    m_EffectTween = Engine::UiTweens::Fade(*m_EffectAnimation, kEffectAlpha, kEffectPulse)
                        .SetLoops(-1, Engine::LoopType::Yoyo)
                        .SetUpdate(true);
}

}  // namespace Kelvo
