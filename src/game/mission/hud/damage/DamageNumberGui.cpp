/*
 * Plays one damage number from the moment it is shown until it goes back to the pool. ShowDamage
 * resets what the record's last use left behind, turns the frame counts into seconds, sets the
 * text and queues the fades, and LateUpdate then derives scale and offset from the elapsed time
 * each frame. Both work from the same phase times, fly up, arc, wait and fade, so a change to one
 * phase shifts the tweens and the motion together. The steps in ShowDamage depend on order: icons
 * are placed by the width of the finished text, and the half width is measured after the icons
 * stand.
 */
#include "game/mission/hud/damage/DamageNumberGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(DamageNumberGui);

void DamageNumberGui::Describe(Engine::Type<DamageNumberGui>& type) {
    type.Name("Kelvo::DamageNumberGui")
        .Base<HitEffectBase>()
        .Field("m_DamageMaterialDefault", &DamageNumberGui::m_DamageMaterialDefault)
        .Field("m_DamageMaterialArmored", &DamageNumberGui::m_DamageMaterialArmored)
        .Field("m_FlyUpFrames", &DamageNumberGui::m_FlyUpFrames)
        .Field("m_RotateFrames", &DamageNumberGui::m_RotateFrames)
        .Field("m_StationaryDelayFrames", &DamageNumberGui::m_StationaryDelayFrames)
        .Field("m_FadingDurationFrames", &DamageNumberGui::m_FadingDurationFrames)
        .Field("m_FlyUpDistance", &DamageNumberGui::m_FlyUpDistance)
        .Field("m_RotateDistance", &DamageNumberGui::m_RotateDistance)
        .Field("m_MaxScale", &DamageNumberGui::m_MaxScale);
}

void DamageNumberGui::ShowDamage(Engine::Ref<KelvoPool> pool, float damage, float damageAbsorbed,
                                 Engine::Vector3 hitPosition, Engine::Ref<Engine::SceneCamera> hudCamera,
                                 Engine::Ref<Engine::SceneCamera> playerCamera,
                                 const Tarnwick::Core::LocalizationModule* localization, const DamageInfo& damageInfo,
                                 bool isSameElement, const std::string& textId) {
    // This comes first because it stamps the start time that LateUpdate measures from and draws
    // the random value that stretches the motion.
    Initialize(std::move(pool), std::move(hudCamera), std::move(playerCamera), hitPosition, isSameElement,
               damageInfo.elementType);
    // With the default counts at 60 frames a second the phases last 0.2, 0.4, 0.6 and about 0.28
    // seconds, so the fade starts at 1.2 and the effect ends near 1.48.
    m_FlyUpTime = FrameSeconds(m_FlyUpFrames);
    m_RotateTime = FrameSeconds(m_RotateFrames);
    m_StationaryDelay = FrameSeconds(m_StationaryDelayFrames);
    m_FadingDuration = FrameSeconds(m_FadingDurationFrames);
    const float total = damage + damageAbsorbed;
    // A total of 100 gives 1.5, and 160 or more stays at 1.8. A hit of another element is halved
    // after the clamp, so its range is 0.5 to 0.9.
    m_DamageScale = std::clamp(total / 200 + 1, 1.0f, 1.8f) * (isSameElement ? 1.0f : 0.5f);
    // The start point also picks the side of the arc: LateUpdate swings left when its x is
    // negative.
    m_StartRandomMove = Engine::Vector3(Engine::Random::Shared().insideUnitCircle() * 0.5f, 0);
    if (m_Transform) m_Transform->transform().SetLocalPosition({0, 0, 0});
    // Zero switches off the screen-edge correction, and it stays so when there is no text to
    // measure. In that case LateUpdate still moves the record and ends it.
    m_HalfWidth = 0;
    if (!m_Text) return;
    if (damageInfo.immune) {
        m_Text->SetText(Localized(localization, textId));
        m_Text->SetColor(KelvoColors::redImmune());
        m_Text->SetOutline(2, m_DamageMaterialDefault);
    } else {
        SetNumber(damage, damageAbsorbed, damageInfo, isSameElement);
    }
    // The previous use slid the text up to 40, so it has to be put back before the new slide is
    // queued.
    m_Text->rectTransform().SetAnchoredPosition({0, 0});
    m_Text->SetAlpha(0);
    const float out = m_FlyUpTime + m_RotateTime + m_StationaryDelay;
    Track(Engine::UiTweens::Fade(*m_Text, 1, m_FlyUpTime));
    Track(Engine::UiTweens::AnchoredY(m_Text->rectTransform(), 40, m_FadingDuration / 2).SetDelay(out));
    Track(Engine::UiTweens::Fade(*m_Text, 0, m_FadingDuration).SetDelay(out));
    PlaceIcons(isSameElement && !damageInfo.immune, damageInfo.headshot && !damageInfo.immune);
    // Icons stand only to the left of the text, so the farther of the two sides counts. IconsReach
    // reads the active flags and anchors that PlaceIcons has just set.
    m_HalfWidth = std::max(m_Text->preferredWidth() / 2, IconsReach());
}

void DamageNumberGui::SetNumber(float damage, float damageAbsorbed, const DamageInfo& info, bool isSameElement) {
    m_Text->SetText(Tarnwick::Core::NumberFormatting::Format(ShownNumber(damage + damageAbsorbed)));
    Engine::Color color = KelvoColors::white();
    // Order decides the colour: armour wins over poison, poison over a matching element, and white
    // is what remains.
    if (damageAbsorbed > 0)
        color = KelvoColors::blueArmorDamage();
    else if (info.HasType(DamageInfo::Poison))
        color = KelvoColors::green();
    else if (isSameElement)
        color = ElementTypeGui::GetDamageNumberColor(info.elementType);
    m_Text->SetColor(color);
    m_Text->SetOutline(2, damageAbsorbed > 0 ? m_DamageMaterialArmored : m_DamageMaterialDefault);
}

void DamageNumberGui::PlaceIcons(bool showElement, bool showHeadShot) {
    const float width = m_Text ? m_Text->preferredWidth() : 0;
    // Icons begin halfway through the arc and finish halfway through the wait, from 0.4 to 0.9
    // seconds with the default counts, well before anything fades.
    const float delay = m_FlyUpTime + m_RotateTime / 2;
    const float duration = m_RotateTime / 2 + m_StationaryDelay / 2;
    const float out = m_FlyUpTime + m_RotateTime + m_StationaryDelay;
    if (m_ElementImage) {
        m_ElementImage->gameObject().SetActive(showElement);
        if (showElement) {
            // For a text 60 wide the element icon is centred at -(60 + 27) / 2 - 2 = -45.5, which
            // leaves a gap of 2 beside the text.
            m_ElementImage->rectTransform().SetAnchoredPosition(
                {-(width + kElementIconWidth) / 2 - kIconSpaceWidth, 0});
            StartCrossSequence(*m_ElementImage, delay, duration);
            // The element icon leaves in the second half of the fade, after the head-shot icon,
            // and is gone together with the text.
            SlideOut(*m_ElementImage, out + m_FadingDuration / 2, m_FadingDuration / 2);
        }
    }
    if (!m_HeadShotImage) return;
    m_HeadShotImage->gameObject().SetActive(showHeadShot);
    if (!showHeadShot) return;
    float x = -(width + kHeadShotIconWidth) / 2 - kIconSpaceWidth;
    // Room for the element icon is added only when it shows. At a text width of 60 the head-shot
    // icon moves from -43.5 to -72.5.
    if (showElement) x -= kElementIconWidth + kIconSpaceWidth;
    m_HeadShotImage->rectTransform().SetAnchoredPosition({x, 0});
    StartCrossSequence(*m_HeadShotImage, delay, duration);
    SlideOut(*m_HeadShotImage, out, m_FadingDuration / 2);
}

float DamageNumberGui::ArcScale(float progress) const {
    // The factor is 1 at both ends of the arc and 1.5 in the middle. A damage scale of 1.8 would
    // peak at 2.7 and is cut to the default maximum of 2.
    return std::min(m_DamageScale * (1.5f - std::abs(progress - 0.5f)), m_MaxScale);
}

void DamageNumberGui::LateUpdate() {
    // Parked records stay active and still get this call. The rotate time is zero before the first
    // ShowDamage and is a divisor below.
    if (!m_Enabled || m_RotateTime <= 0) return;
    const float elapsed = Elapsed();
    const float u = std::clamp((elapsed - m_FlyUpTime) / m_RotateTime, 0.0f, 1.0f);
    ScaleEffect(ArcScale(u));
    const Engine::Vector3 arc = CircularMotion(u, m_RotateDistance, m_StartRandomMove.x < 0);
    // Leaving here keeps MovePosition from shifting a record that has already been handed back.
    if (u >= 1 && (elapsed - m_FlyUpTime - m_RotateTime - m_StationaryDelay) / m_FadingDuration > 1) return EndEffect();
    const float a = m_FlyUpTime > 0 ? std::clamp(elapsed / m_FlyUpTime, 0.0f, 1.0f) : 1.0f;
    // The random stretch is drawn once per show, so the path differs between numbers but does not
    // jitter from frame to frame.
    MovePosition((m_StartRandomMove + arc + Engine::Vector3(0, 1, 0) * m_FlyUpDistance * a) * (1 + 0.4f * m_Random));
}

}  // namespace Kelvo
