/*
 * Drives the images of one health bar record. A caller either sets the health at once with
 * SetProgress, or lets AnimateProgress and AnimateArmorProgress slide a fill while a flash marks
 * the part just lost. The last health and armour values are kept, so an animated call knows where
 * its flash begins. Health and armour share one flash image and one set of tween handles, which is
 * why an animated call stops the running animation before it starts its own.
 */
#include "game/mission/hud/healthbars/HealthBarIndicator.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(HealthBarIndicator);

namespace {
// At rest a flash strip is squeezed to 0.4 of its height, and a hit stretches it from there.
constexpr Engine::Vector3 kFlatFlash{1, 0.4f, 1};
constexpr float kFillSeconds = 12.0f / 60;
constexpr float kFlashSeconds = 16.0f / 60;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void HealthBarIndicator::Describe(Engine::Type<HealthBarIndicator>& type) {
    type.Name("Kelvo::HealthBarIndicator")
        .Base<Engine::Component>()
        .Field("m_Text", &HealthBarIndicator::m_Text)
        .Field("m_Progress", &HealthBarIndicator::m_Progress)
        .Field("m_Bg", &HealthBarIndicator::m_Bg)
        .Field("m_EliteIcon", &HealthBarIndicator::m_EliteIcon)
        .Field("m_BgOverheal", &HealthBarIndicator::m_BgOverheal)
        .Field("m_ProgressOverHeal", &HealthBarIndicator::m_ProgressOverHeal)
        .Field("m_ShadowOverHeal", &HealthBarIndicator::m_ShadowOverHeal)
        .Field("m_ProgressArmor", &HealthBarIndicator::m_ProgressArmor)
        .Field("m_HitImage", &HealthBarIndicator::m_HitImage)
        .Field("m_HitOverHealImage", &HealthBarIndicator::m_HitOverHealImage)
        .Field("m_AlphaCurve", &HealthBarIndicator::m_AlphaCurve);
}

bool HealthBarIndicator::shown() const { return gameObject().activeSelf(); }

// Hiding stops the animations and clears the armour and the flashes first, so the record carries
// no trace of them when it comes back on.
void HealthBarIndicator::Show(bool show) {
    if (show == gameObject().activeSelf()) return;
    if (!show) {
        StopAnimations();
        EnableArmor(false);
        ResetFlashes();
    }
    gameObject().SetActive(show);
}

// The delayed hide is cancelled too, because its callback works on this record and could otherwise
// switch off the over-heal strip after a new use has begun.
void HealthBarIndicator::OnDisable() {
    m_OverHealHide.Kill();
    StopAnimations();
}

void HealthBarIndicator::ShowOverHeal(bool show) {
    for (const auto& part : {m_BgOverheal, m_ProgressOverHeal, m_ShadowOverHeal})
        if (part) part->gameObject().SetActive(show);
}

void HealthBarIndicator::ResetFlashes() {
    if (m_HitImage) {
        m_HitImage->SetAlpha(0);
        m_HitImage->transform().SetLocalScale(kFlatFlash);
    }
    if (m_HitOverHealImage) {
        // The over-heal flash borrows the health flash's colour, or keeps its own when there is no
        // health flash, and is made invisible either way.
        m_HitOverHealImage->SetColor((m_HitImage ? m_HitImage->color() : m_HitOverHealImage->color()).WithAlpha(0));
        m_HitOverHealImage->transform().SetLocalScale(kFlatFlash);
    }
}

void HealthBarIndicator::SetProgress(float hp, float maxHp, bool forceShow) {
    // A full bar is hidden unless something forces it; over-heal counts as unequal, so 120 of 100
    // keeps the record up.
    Show(forceShow || !Engine::Mathf::Approximately(hp, maxHp) || alwaysShow);
    if (m_Progress) m_Progress->SetFillAmount(maxHp != 0 ? hp / maxHp : 0);
    m_PreviousHp = hp;
    ResetFlashes();
    ShowOverHeal(hp > maxHp);
    // The strip measures just the surplus: 120 of 100 fills it to 0.2.
    if (hp > maxHp && m_ProgressOverHeal) m_ProgressOverHeal->SetFillAmount((hp - maxHp) / maxHp);
}

Engine::Tween HealthBarIndicator::AnimateProgress(float hp, float maxHp, bool isSameElement, bool forceShow) {
    const float previous = m_PreviousHp;
    // Stored before the early return below, so the next hit starts from the right value even when
    // nothing could be animated.
    m_PreviousHp = hp;
    Show(!Engine::Mathf::Approximately(hp, maxHp) || forceShow);
    StopAnimations();
    ResetFlashes();
    if (maxHp == 0 || !m_Progress || !m_HitImage) return {};
    if ((previous > maxHp || hp > maxHp) && m_ProgressOverHeal && m_HitOverHealImage) {
        ShowOverHeal(true);
        // The strip covers the part above the maximum: a fall from 150 to 90 of 100 empties it
        // from 0.5 to 0, and the last call of this method then takes the main fill from 1 to 0.9.
        auto overHeal = AnimateBar(Clamp01((hp - maxHp) / maxHp), Clamp01((previous - maxHp) / maxHp),
                                   *m_ProgressOverHeal, *m_HitOverHealImage, isSameElement);
        if (hp > maxHp) {
            m_Progress->SetFillAmount(1);
            return overHeal;
        }
        // Falling out of over-heal: the strip empties and then goes.
        m_OverHealHide.Kill();
        // The wait is the flash's 16/60 s and not the fill's 12/60 s, so the strip stays until its
        // flash is over.
        m_OverHealHide = Engine::Tween::DelayedCall(kFlashSeconds, [this] { ShowOverHeal(false); }, this, false);
    }
    return AnimateBar(Clamp01(hp / maxHp), Clamp01(previous / maxHp), *m_Progress, *m_HitImage, isSameElement);
}

void HealthBarIndicator::AnimateArmorProgress(float armor, float maxArmor) {
    // Armour that has run out does not hide the record here; its visibility stays as it was and
    // the fill can still slide to empty.
    if (armor > 0) Show(true);
    const float previous = m_PreviousArmor;
    m_PreviousArmor = armor;
    StopAnimations();
    if (m_HitImage) {
        m_HitImage->SetAlpha(0);
        m_HitImage->transform().SetLocalScale(kFlatFlash);
    }
    if (!m_ProgressArmor || !m_HitImage || maxArmor == 0) return;
    AnimateBar(Clamp01(armor / maxArmor), Clamp01(previous / maxArmor), *m_ProgressArmor, *m_HitImage, false);
}

Engine::Tween HealthBarIndicator::AnimateBar(float to, float from, Engine::Image& progress, Engine::Image& hit,
                                             bool isSameElement) {
    m_ProgressTween = Engine::Tween::To(
        &progress, [&progress] { return progress.fillAmount(); }, [&progress](float v) { progress.SetFillAmount(v); },
        to, kFillSeconds);
    hit.SetAlpha(0);
    Engine::RectTransform& rect = hit.rectTransform();
    // A fall from 0.8 to 0.6 makes the flash 30 units wide and puts it at x = 15, where the
    // remaining fill ends on a centred bar of 150 units.
    rect.SetSizeDelta({(from - to) * kWidth, rect.sizeDelta().y});
    rect.SetAnchoredPosition({to * kWidth - kWidth / 2, rect.anchoredPosition().y});
    hit.transform().SetLocalScale(kFlatFlash);
    m_HitTween = Engine::UiTweens::Fade(hit, 1, kFlashSeconds).SetEase(m_AlphaCurve);
    const Engine::Vector3 stretch = isSameElement ? Engine::Vector3(1, 2.4f, 1) : Engine::Vector3(1, 1, 1);
    m_HitTransformTween = Engine::UiTweens::ScaleTo(hit.transform(), stretch, kFlashSeconds);
    return m_HitTransformTween;
}

void HealthBarIndicator::StopAnimations() {
    // The fill is completed rather than killed, so the next tween starts from the value this one
    // was heading for.
    if (m_ProgressTween.IsActive()) m_ProgressTween.Complete();
    if (m_HitTween.IsActive()) {
        m_HitTween.Kill();
        // A killed fade stops at whatever alpha it had reached, so the flash has to be cleared by
        // hand.
        ResetFlashes();
    }
    if (m_HitTransformTween.IsActive()) {
        m_HitTransformTween.Kill();
        for (const auto& flash : {m_HitImage, m_HitOverHealImage})
            if (flash) flash->transform().SetLocalScale(kFlatFlash);
    }
}

void HealthBarIndicator::EnableArmor(bool state) {
    if (m_ProgressArmor) m_ProgressArmor->gameObject().SetActive(state);
}

void HealthBarIndicator::SetColor(Engine::Color color) {
    if (m_Progress) m_Progress->SetColor(color);
    // Alpha is multiplied along with the colour and nothing is clamped here: 0.4 becomes 0.7, and
    // a channel above about 0.57 goes past 1.
    if (m_ProgressOverHeal)
        m_ProgressOverHeal->SetColor({color.r * 1.75f, color.g * 1.75f, color.b * 1.75f, color.a * 1.75f});
}

void HealthBarIndicator::SetEliteIcon(const std::string& iconName) {
    if (!m_EliteIcon) return;
    // An empty name hides the icon and leaves its last sprite in place.
    if (!iconName.empty()) m_EliteIcon->SetSprite(iconName);
    ShowEliteIcon(!iconName.empty());
}

void HealthBarIndicator::ShowEliteIcon(bool show) {
    if (m_EliteIcon) m_EliteIcon->gameObject().SetActive(show);
}

void HealthBarIndicator::SetText(const std::string& text) {
    if (!m_Text) return;
    m_Text->SetText(text);
    m_Text->SetEnabled(true);
    m_Text->gameObject().SetActive(true);
}

void HealthBarIndicator::SetBgColor(Engine::Color color) {
    if (m_Bg) m_Bg->SetColor(color);
}

}  // namespace Kelvo
