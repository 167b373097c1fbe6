/*
 * Lays out and plays the floating label of a critical hit or a head shot: a number, a word and up
 * to two icons. Both Initialize methods pass the shared arguments to the base, call Begin, fill
 * and place the parts, then queue delayed tweens through Track. From then on LateUpdate scales and
 * lifts the effect according to m_SpecialAnimation. A critical ends by elapsed time, a head shot
 * by the m_AnimationEnd flag that its last fade raises. BackStabOverride reworks the critical
 * layout, so it belongs after InitializeCritical.
 */
#include "game/mission/hud/damage/SpecialHitGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(SpecialHitGui);

namespace {
// The head-shot label keeps its own pace, whatever the frame settings.
constexpr float kHeadShotStay = 0.9f;
}  // namespace

void SpecialHitGui::Describe(Engine::Type<SpecialHitGui>& type) {
    type.Name("Kelvo::SpecialHitGui")
        .Base<HitEffectBase>()
        .Field("m_DamageText", &SpecialHitGui::m_DamageText)
        .Field("m_Group", &SpecialHitGui::m_Group)
        .Field("m_DamageMaterialDefault", &SpecialHitGui::m_DamageMaterialDefault)
        .Field("m_DamageMaterialArmored", &SpecialHitGui::m_DamageMaterialArmored)
        .Field("m_FlyUpFrames", &SpecialHitGui::m_FlyUpFrames)
        .Field("m_StationaryDelayFrames", &SpecialHitGui::m_StationaryDelayFrames)
        .Field("m_FadingDurationFrames", &SpecialHitGui::m_FadingDurationFrames)
        .Field("m_FlyUpDistance", &SpecialHitGui::m_FlyUpDistance)
        .Field("m_WiderTextsSpacing", &SpecialHitGui::m_WiderTextsSpacing)
        .Field("m_ClosestTextsSpacing", &SpecialHitGui::m_ClosestTextsSpacing)
        .Field("m_LabelRise", &SpecialHitGui::m_LabelRise);
}

// Clears what an earlier run may have left. A leftover m_AnimationEnd would finish the new effect
// on its first LateUpdate.
void SpecialHitGui::Begin(Animation animation) {
    m_SpecialAnimation = animation;
    m_AnimationEnd = false;
    if (m_Transform) m_Transform->transform().SetLocalPosition({0, 0, 0});
    if (m_Group) m_Group->SetAlpha(1);
    m_HalfWidth = 0;
}

// Sets the two texts edge to edge with the pair centred on 0, given centred pivots. Each moves by
// half of the other's width: a number 80 wide and a word 40 wide go to -20 and 40, covering -60 to
// 20 and 20 to 60.
void SpecialHitGui::LayOut(float numberWidth, float labelWidth) {
    if (m_DamageText) m_DamageText->rectTransform().SetAnchoredPosition({-labelWidth / 2, 0});
    if (m_Text) m_Text->rectTransform().SetAnchoredPosition({numberWidth / 2, 0});
}

void SpecialHitGui::StackLabelOverNumber() {
    if (m_DamageText) m_DamageText->rectTransform().SetAnchoredPosition({0, 0});
    if (m_Text) m_Text->rectTransform().SetAnchoredPosition({0, m_LabelRise});
}

void SpecialHitGui::InitializeCritical(float damage, float damageAbsorbed, bool isHeadShot, bool isHeadShotKill,
                                       Engine::Ref<KelvoPool> pool, Engine::Ref<Engine::SceneCamera> hudCamera,
                                       Engine::Ref<Engine::SceneCamera> playerCamera,
                                       const Tarnwick::Core::LocalizationModule* localization,
                                       Engine::Vector3 hitPosition, bool isSameElement, ElementType elementType) {
    Initialize(std::move(pool), std::move(hudCamera), std::move(playerCamera), hitPosition, isSameElement, elementType);
    Begin(Animation::Critical);
    // Set before the check for missing texts, so that an effect without them still runs out in
    // StepCritical. With the default fields the rise takes 12 frames, the stay 2 * 36 = 72 and the
    // fade 1.5 * 8 = 12.
    m_FlyUpTime = FrameSeconds(m_FlyUpFrames);
    m_StationaryDelay = 2 * FrameSeconds(m_StationaryDelayFrames);
    m_FadingDuration = 1.5f * FrameSeconds(m_FadingDurationFrames);
    const float f = m_FlyUpTime, s = m_StationaryDelay, d = m_FadingDuration;
    if (!m_Text || !m_DamageText) return;
    m_Text->SetText(Localized(localization, isHeadShot ? "ID_CriticalHeadShot" : "ID_Critical"));
    m_Text->SetColor(KelvoColors::critical().WithAlpha(0));
    m_DamageText->SetText(Tarnwick::Core::NumberFormatting::Format(ShownNumber(damage)));
    m_DamageText->SetColor(KelvoColors::critical());
    m_DamageText->SetOutline(2, damageAbsorbed > 0 ? m_DamageMaterialArmored : m_DamageMaterialDefault);
    // Absorbed damage counts towards the size. 60 dealt and 40 absorbed give 100 / 200 + 1 = 1.5,
    // or 0.75 when the element differs; from a sum of 160 the first factor stays at 1.8.
    m_EffectScale = std::clamp((damage + damageAbsorbed) / 200 + 1, 1.0f, 1.8f) * (isSameElement ? 1.0f : 0.5f);
    // The word rests at a scale of 0.75, so its width is taken at that scale. The texts must be
    // set first, as the widths depend on them.
    const float numberWidth = m_DamageText->preferredWidth(), labelWidth = 0.75f * m_Text->preferredWidth();
    const float h = numberWidth + labelWidth;
    LayOut(numberWidth, labelWidth);
    if (m_ElementImage) {
        m_ElementImage->gameObject().SetActive(isSameElement);
        if (isSameElement) {
            m_ElementImage->rectTransform().SetAnchoredPosition({-(h + kElementIconWidth) / 2 - kIconSpaceWidth, 0});
            StartCrossSequence(*m_ElementImage, f + 0.4f * s, 0.5f * s);
            // After a head shot this waits d / 2, while the head-shot icon fades, and still
            // finishes with the number at f + s + d.
            SlideOut(*m_ElementImage, f + s + (isHeadShot ? d / 2 : 0), d / 2);
        }
    }
    if (m_HeadShotImage) {
        m_HeadShotImage->gameObject().SetActive(isHeadShot);
        if (isHeadShot) {
            float x = -(h + kHeadShotIconWidth) / 2 - kIconSpaceWidth;
            // The element icon already holds the place next to the number, so this one moves out
            // past it.
            if (isSameElement) x -= kElementIconWidth + kIconSpaceWidth;
            m_HeadShotImage->rectTransform().SetAnchoredPosition({x, 0});
            m_HeadShotImage->SetColor(isHeadShotKill ? KelvoColors::headShot() : KelvoColors::white());
            StartCrossSequence(*m_HeadShotImage, f + 0.2f * s, 0.5f * s);
            Track(Engine::UiTweens::Fade(*m_HeadShotImage, 0, d / 2).SetDelay(f + s));
        }
    }
    // The word drifts right by up to twice the wider spacing while it swells.
    m_HalfWidth = std::max(h / 2 + 2 * m_WiderTextsSpacing, IconsReach());
    AnimateCriticalTexts(f, s, d);
}

// With f = 0.2 and s = 1.2 the number swells fourfold from 0.2 to 0.38 and is back to normal at
// 0.86. The callbacks run later, so they check the texts again and read m_StationaryDelay, which
// holds the same value as s.
void SpecialHitGui::AnimateCriticalTexts(float f, float s, float d) {
    Engine::Transform& number = m_DamageText->transform();
    number.SetLocalScale({1, 1, 1});
    Track(Engine::UiTweens::ScaleTo(number, {4, 4, 1}, 0.15f * s).SetDelay(f).OnComplete([this] {
        if (m_DamageText)
            Track(Engine::UiTweens::ScaleTo(m_DamageText->transform(), {1, 1, 1}, 0.4f * m_StationaryDelay));
    }));
    Engine::Transform& label = m_Text->transform();
    m_Text->SetAlpha(0);
    label.SetLocalScale({0.75f, 0.75f, 1});
    // Fully visible at f + 0.15 * s. The fade-out below ends at f + s, so the word is gone when
    // the number begins to fade.
    Track(Engine::UiTweens::Fade(*m_Text, 1, 0.1f * f + 0.15f * s).SetDelay(0.9f * f));
    Track(Engine::UiTweens::ScaleTo(label, {1.5f, 1.5f, 1}, 0.2f * s).SetDelay(f).OnComplete([this] {
        if (m_Text) Track(Engine::UiTweens::ScaleTo(m_Text->transform(), {0.75f, 0.75f, 1}, 0.15f * m_StationaryDelay));
    }));
    Track(Engine::UiTweens::Fade(*m_Text, 0, 0.25f * s).SetDelay(f + 0.75f * s));
    // The resting place from LayOut, read before the word is moved off it. With the default
    // spacings of 12 and 1 the word starts at x + 12, drifts to x + 24 and settles at x + 1.
    const float x = m_Text->rectTransform().anchoredPosition().x;
    m_Text->rectTransform().SetAnchoredPosition({x + m_WiderTextsSpacing, 0});
    Track(Engine::UiTweens::AnchoredX(m_Text->rectTransform(), x + 2 * m_WiderTextsSpacing, 0.16f * s)
              .SetDelay(f)
              .OnComplete([this, x] {
                  if (m_Text)
                      Track(Engine::UiTweens::AnchoredX(m_Text->rectTransform(), x + m_ClosestTextsSpacing,
                                                        0.4f * m_StationaryDelay));
              }));
    for (Engine::Text* text : {m_Text.get(), m_DamageText.get()}) {
        Track(Engine::UiTweens::AnchoredY(text->rectTransform(), 40, d / 2).SetDelay(f + s));
        Track(Engine::UiTweens::Fade(*text, 0, d).SetDelay(f + s));
    }
}

void SpecialHitGui::InitializeHeadShot(Engine::Ref<KelvoPool> pool, Engine::Ref<Engine::SceneCamera> hudCamera,
                                       Engine::Ref<Engine::SceneCamera> playerCamera,
                                       const Tarnwick::Core::LocalizationModule* localization,
                                       Engine::Vector3 hitPosition, float damage, bool isSameElement,
                                       ElementType elementType) {
    Initialize(std::move(pool), std::move(hudCamera), std::move(playerCamera), hitPosition, isSameElement, elementType);
    Begin(Animation::HeadShot);
    const float s = kHeadShotStay;
    m_EffectScale = isSameElement ? 1.8f : 0.9f;
    if (!m_Text || !m_DamageText) return;
    m_Text->SetText(Localized(localization, "ID_HeadShot"));
    m_Text->SetColor(KelvoColors::headShot());
    m_DamageText->SetText(Tarnwick::Core::NumberFormatting::Format(ShownNumber(damage)));
    // isSameElement may be true with no element at all; the number is white then.
    const bool elementColour = isSameElement && elementType != ElementType::None;
    m_DamageText->SetColor(elementColour ? ElementTypeGui::GetDamageNumberColor(elementType) : KelvoColors::white());
    m_DamageText->SetOutline(2, m_DamageMaterialDefault);
    m_DamageText->transform().SetLocalScale({1, 1, 1});
    // The word stands over the number rather than beside it: side by side, a kill near the edge of the screen or
    // beside another enemy's numbers runs into them.
    const float g = m_DamageText->preferredWidth(), labelWidth = m_Text->preferredWidth();
    StackLabelOverNumber();
    if (m_HeadShotImage) {
        m_HeadShotImage->gameObject().SetActive(true);
        m_HeadShotImage->SetColor(KelvoColors::headShot());
        m_HeadShotImage->rectTransform().SetAnchoredPosition({-(g + kHeadShotIconWidth) / 2 - kIconSpaceWidth, 0});
        StartCrossSequence(*m_HeadShotImage, 0, 0.585f);
        Track(Engine::UiTweens::Fade(*m_HeadShotImage, 0, 0.15f * s).SetDelay(0.8f * s));
    }
    if (m_ElementImage) {
        m_ElementImage->gameObject().SetActive(isSameElement);
        if (isSameElement) {
            m_ElementImage->rectTransform().SetAnchoredPosition({-(g + kElementIconWidth) / 2 - 27, 0});
            StartCrossSequence(*m_ElementImage, 0.2f * s, 0.65f * s);
            Track(Engine::UiTweens::Fade(*m_ElementImage, 0, 0.1f * s).SetDelay(0.9f * s));
        }
    }
    // The word swells to one and a half times its width.
    m_HalfWidth = std::max(IconsReach(), 0.75f * labelWidth);
    // With s at 0.9 the word is opaque after 0.135 seconds, widest at 0.189, back to plain size at
    // 0.297, begins to fade at 0.765 and is gone at 0.9.
    Engine::Transform& label = m_Text->transform();
    m_Text->SetAlpha(0);
    label.SetLocalScale({0.2f, 0.2f, 1});
    Track(Engine::UiTweens::Fade(*m_Text, 1, 0.15f * s));
    Track(Engine::UiTweens::ScaleTo(label, {1.5f, 1.5f, 1}, 0.21f * s).OnComplete([this] {
        if (m_Text) Track(Engine::UiTweens::ScaleTo(m_Text->transform(), {1, 1, 1}, 0.12f * kHeadShotStay));
    }));
    // The callback only raises a flag and leaves EndEffect to the next LateUpdate, rather than
    // calling it from inside a running tween.
    Track(Engine::UiTweens::Fade(*m_Text, 0, 0.15f * s).SetDelay(0.85f * s).OnComplete([this] {
        m_AnimationEnd = true;
    }));
}

void SpecialHitGui::BackStabOverride(const Tarnwick::Core::LocalizationModule* localization) {
    if (!m_Text || !m_DamageText) return;
    m_Text->SetText(Localized(localization, "ID_AbilityBackStabbed"));
    m_Text->SetColor(KelvoColors::red().WithAlpha(0));
    m_DamageText->SetColor(KelvoColors::white());
    m_DamageText->SetOutline(2, m_DamageMaterialDefault);
    // Half of the word's width at its 0.75 scale, the same shift as in LayOut. Only the number
    // moves: the word's place depends on the number's width, which has not changed, and tweens
    // already drive it.
    m_DamageText->rectTransform().SetAnchoredPosition({-0.375f * m_Text->preferredWidth(), 0});
}

void SpecialHitGui::StepCritical() {
    ScaleEffect(m_EffectScale);
    const float elapsed = Elapsed();
    // Progress through the fade, held at 0 during the rise and the stay. A fade length of 0 counts
    // as finished, which avoids a division by zero and ends the effect on its first step.
    const float v = m_FadingDuration > 0
                        ? std::clamp((elapsed - m_FlyUpTime - m_StationaryDelay) / m_FadingDuration, 0.0f, 1.0f)
                        : 1.0f;
    if (v >= 1) return EndEffect();
    // Grows from 0 to 1 during the rise and then holds, so the vector below is the whole offset at
    // this moment, not a step per frame. Halfway up with m_Random at 0.5 it is 0.5 * 1.2 = 0.6 of
    // m_FlyUpDistance.
    const float a = m_FlyUpTime > 0 ? std::clamp(elapsed / m_FlyUpTime, 0.0f, 1.0f) : 1.0f;
    MovePosition(Engine::Vector3(0, 1, 0) * m_FlyUpDistance * a * (1 + 0.4f * m_Random));
}

void SpecialHitGui::StepHeadShot() {
    ScaleEffect(m_EffectScale);
    MovePosition(Engine::Vector3(0, 1, 0) * m_FlyUpDistance * (1 + 0.4f * m_Random));
}

void SpecialHitGui::LateUpdate() {
    if (!m_Enabled) return;
    // Handled before the steps, so a finished head shot is not moved once more. With the state
    // back at None, later calls do nothing until the next Begin.
    if (m_AnimationEnd) {
        m_AnimationEnd = false;
        m_SpecialAnimation = Animation::None;
        return EndEffect();
    }
    if (m_SpecialAnimation == Animation::Critical) StepCritical();
    if (m_SpecialAnimation == Animation::HeadShot) StepHeadShot();
}

}  // namespace Kelvo
