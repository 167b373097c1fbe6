/*
 * Moves a tab button between its highlighted and resting looks, either at once or through tweens.
 * The running tweens are kept in m_Tweens, and Stop ends them before a new look is applied and
 * before the button is destroyed.
 */
#include "game/menu/heroes/detail/HeroDetailTabButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(HeroDetailTabButton);

void HeroDetailTabButton::Stop() {
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    m_Tweens.clear();
}

void HeroDetailTabButton::OnDestroy() {
    Stop();
    GUITabButton::OnDestroy();
}

void HeroDetailTabButton::Initialize(bool animate, bool isHighlighted, float duration) {
    // An older tween left running would keep writing the same colours and undo the new look.
    Stop();
    const Engine::Color label = isHighlighted ? m_ActiveTextColor : KelvoColors::whiteHalf();
    // Highlighted means ground 1 and glow 0.5; at rest the ground drops to 0.5 and the glow to 0.
    const float ground = isHighlighted ? 1.f : 0.5f, glow = isHighlighted ? 0.5f : 0.f;
    if (!animate) {
        if (m_Text) m_Text->SetColor(label);
        if (m_Background) m_Background->SetAlpha(ground);
        if (m_Glow) m_Glow->SetAlpha(glow);
        return;
    }
    if (m_Text) {
        // The lambdas outlive this call, so they capture their own copy of the reference.
        auto text = m_Text;
        m_Tweens.push_back(Engine::Tween::To(
                               this, [text] { return text->color(); },
                               [text](Engine::Color color) { text->SetColor(color); }, label, duration)
                               .SetUpdate(true));
    }
    if (m_Background) m_Tweens.push_back(Engine::UiTweens::Fade(*m_Background, ground, duration).SetUpdate(true));
    if (m_Glow) m_Tweens.push_back(Engine::UiTweens::Fade(*m_Glow, glow, duration).SetUpdate(true));
}

}  // namespace Kelvo
