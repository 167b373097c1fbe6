/*
 * Draws one star of a tier celebration and animates it in two steps. Initialize picks the sprite,
 * the size and the length of a frame, and HideEverything sets the starting pose. AnimateShow then
 * pops the star in, and AnimateGain flares the two animation icons over it. The tweens go through
 * Keep into m_Tweens, so StopAnimations ends them together. SetAnimationEndValues gives the shown
 * pose at once to a caller that does not wait.
 */
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(HeroEvolveStarGUIRecord);

void HeroEvolveStarGUIRecord::Describe(Engine::Type<HeroEvolveStarGUIRecord>& type) {
    type.Name("Kelvo::HeroEvolveStarGUIRecord")
        .Base<Engine::Component>()
        .Field("m_StarIcon", &HeroEvolveStarGUIRecord::m_StarIcon)
        .Field("m_AnimationIcon", &HeroEvolveStarGUIRecord::m_AnimationIcon)
        .Field("m_AnimationIcon2", &HeroEvolveStarGUIRecord::m_AnimationIcon2)
        .Field("m_EffectStarIcon", &HeroEvolveStarGUIRecord::m_EffectStarIcon)
        .Field("m_EffectStarIconAlpha", &HeroEvolveStarGUIRecord::m_EffectStarIconAlpha)
        .Field("m_StarPopPositionCurve", &HeroEvolveStarGUIRecord::m_StarPopPositionCurve)
        .Field("m_StarAnimationFadeCurve", &HeroEvolveStarGUIRecord::m_StarAnimationFadeCurve)
        .Field("m_TierSize", &HeroEvolveStarGUIRecord::m_TierSize)
        .Field("m_AscendSize", &HeroEvolveStarGUIRecord::m_AscendSize);
}

void HeroEvolveStarGUIRecord::SetStar(const std::string& sprite, Engine::Vector2 size) {
    if (!m_StarIcon) return;
    m_StarIcon->SetSprite(sprite);
    m_StarIcon->rectTransform().SetSizeDelta(size);
}

void HeroEvolveStarGUIRecord::ShowEffect(bool shown) {
    if (!m_EffectStarIcon) return;
    m_EffectStarIcon->gameObject().SetActive(shown);
    m_EffectStarIcon->rectTransform().SetSizeDelta(m_TierSize);
}

// Has to run before the animations, since F turns frames into seconds with m_Dur. An ascended star
// ignores state; otherwise 0 gives the green star, 2 the gray one and -1 the lit one.
void HeroEvolveStarGUIRecord::Initialize(bool isAscension, int state, float frameDuration) {
    m_Dur = frameDuration;
    m_ShowAscension = isAscension;
    if (isAscension)
        SetStar(kStarAscend, m_AscendSize);
    else
        SetStar(state == 0 ? kStarGreen : state > 0 ? kStarGray : kStar, m_TierSize);
    ShowEffect(isAscension);
}

void HeroEvolveStarGUIRecord::HideEverything() {
    if (m_StarIcon) {
        m_StarIcon->SetAlpha(0);
        auto& rect = m_StarIcon->rectTransform();
        // Starts 9 above the resting place, because AnimateShow brings y down to 0; x stays as
        // laid out.
        rect.SetAnchoredPosition({rect.anchoredPosition().x, 9});
    }
    for (const auto& icon : {m_AnimationIcon, m_AnimationIcon2})
        if (icon) {
            icon->SetAlpha(0);
            icon->transform().SetLocalScale({1, 1, 1});
        }
    if (m_EffectStarIcon) m_EffectStarIcon->SetAlpha(0);
    // Tweens still running would write over the values just set.
    StopAnimations();
}

Engine::Tween HeroEvolveStarGUIRecord::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

void HeroEvolveStarGUIRecord::AnimateShow(float delay) {
    if (m_StarIcon) {
        Keep(Engine::UiTweens::Fade(*m_StarIcon, 1, F(7)).SetDelay(delay));
        Keep(Engine::UiTweens::AnchoredY(m_StarIcon->rectTransform(), 0, F(7))
                 .SetDelay(delay)
                 .SetEase(m_StarPopPositionCurve));
    }
    if (m_ShowAscension && m_EffectStarIcon)
        Keep(Engine::UiTweens::Fade(*m_EffectStarIcon, m_EffectStarIconAlpha, F(7)).SetDelay(delay));
}

void HeroEvolveStarGUIRecord::AnimateGain(float delay) {
    if (m_AnimationIcon) {
        auto& icon = *m_AnimationIcon;
        // The default curve reaches full strength at 0.3 of the fade, about frame 6 of 21, and is
        // back at 0 at its end, so no separate fade out is needed.
        Keep(Engine::UiTweens::Fade(icon, 1, F(21)).SetDelay(delay).SetEase(m_StarAnimationFadeCurve));
        // Shrinks for 9 frames and grows for 12, which together fill the 21 frames of the fade.
        // The growth starts only on completion, as both tweens drive the same scale, and the star
        // changes its sprite while the flare is smallest.
        Keep(Engine::UiTweens::ScaleTo(icon.transform(), {0.65f, 0.65f, 1}, F(9)).SetDelay(delay).OnComplete([this] {
            OnGained();
            if (m_AnimationIcon) Keep(Engine::UiTweens::ScaleTo(m_AnimationIcon->transform(), {3.2f, 3.2f, 1}, F(12)));
        }));
    }
    if (m_AnimationIcon2) {
        auto& icon = *m_AnimationIcon2;
        // The second flare starts at frame 18, while the first is still growing, and has faded by
        // frame 39.
        Keep(Engine::UiTweens::Fade(icon, 0.6f, F(21)).SetDelay(delay + F(18)).SetEase(m_StarAnimationFadeCurve));
        Keep(Engine::UiTweens::ScaleTo(icon.transform(), {3.2f, 3.2f, 1}, F(12)).SetDelay(delay + F(18)));
    }
}

void HeroEvolveStarGUIRecord::OnGained() {
    if (m_StarIcon) m_StarIcon->SetSprite(kStar);
}

// Leaves the sprite and the two animation icons alone, so a flare under way has to be cleared with
// HideEverything first.
void HeroEvolveStarGUIRecord::SetAnimationEndValues() {
    if (m_StarIcon) {
        m_StarIcon->SetAlpha(1);
        auto& rect = m_StarIcon->rectTransform();
        rect.SetAnchoredPosition({rect.anchoredPosition().x, 0});
    }
    if (m_ShowAscension && m_EffectStarIcon) m_EffectStarIcon->SetAlpha(m_EffectStarIconAlpha);
}

void HeroEvolveStarGUIRecord::StopAnimations() { m_Tweens.KillAll(); }

}  // namespace Kelvo
