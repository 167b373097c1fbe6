/*
 * Lays out and animates one zone of the reload bar, from limits given as fractions of the bar's
 * width. UpdatePositions has to come first: it sets size, place and colour, brings back the scale
 * that a success animation stretched, and records the default colour and whether there is a
 * perfect part, which the later calls read. The failure and success animations keep handles in
 * m_ZoneTween and m_TweenList, and StopAnimations kills what those hold.
 */
#include "game/mission/hud/reloading/ReloadingZoneGui.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"

namespace Kelvo {

// The alpha must be read before the move empties `zone`. That holds because m_DefaultAlpha is
// declared before m_ZoneImage in the class: members initialise in declaration order, whatever
// order this list has.
ReloadingZoneGui::ReloadingZoneGui(Engine::Ref<Engine::Image> zone, Engine::Ref<Engine::Image> perfect,
                                   Engine::Ref<Engine::Image> perfectBackground)
    : m_DefaultAlpha(zone ? zone->alpha() : 1),
      m_ZoneImage(std::move(zone)),
      m_PerfectZoneImage(std::move(perfect)),
      m_PerfectZoneBackground(std::move(perfectBackground)) {}

void ReloadingZoneGui::SetPosition(Engine::Image& image, float size, float middle, float backgroundSize,
                                   Engine::Color color) {
    Engine::RectTransform& rect = image.rectTransform();
    rect.SetSizeDelta({size * backgroundSize, rect.sizeDelta().y});
    rect.SetAnchoredPosition({(middle - 0.5f) * backgroundSize, rect.anchoredPosition().y});
    image.SetColor(color);
    image.gameObject().SetActive(true);
}

void ReloadingZoneGui::UpdatePositions(const ReloadingZone& zoneInfo, float backgroundSize,
                                       Engine::Color defaultColor) {
    // Kept for the success animation, which puts this colour back over any tint from SetZoneColor.
    m_DefaultGoodColor = defaultColor;
    if (m_ZoneImage) {
        // A good reload leaves the zone stretched to 8 in y, so the scale is reset before the zone
        // is used again.
        m_ZoneImage->transform().SetLocalScale({1, 1, 1});
        const float size = zoneInfo.maxLimit - zoneInfo.minLimit;
        SetPosition(*m_ZoneImage, size, zoneInfo.minLimit + size / 2, backgroundSize, defaultColor);
    }
    if (!m_PerfectZoneImage) {
        m_HasPerfectZone = false;
        return;
    }
    // Equal limits mean the zone has no perfect part: 0.4 and 0.4 hide it. The comparison is
    // approximate because the limits are floats.
    m_HasPerfectZone = !Engine::Mathf::Approximately(zoneInfo.perfectMinLimit, zoneInfo.perfectMaxLimit);
    if (!m_HasPerfectZone) {
        m_PerfectZoneImage->gameObject().SetActive(false);
        if (m_PerfectZoneBackground) m_PerfectZoneBackground->gameObject().SetActive(false);
        return;
    }
    const float size = zoneInfo.perfectMaxLimit - zoneInfo.perfectMinLimit;
    const float middle = zoneInfo.perfectMinLimit + size / 2;
    m_PerfectZoneImage->transform().SetLocalScale({1, 1, 1});
    SetPosition(*m_PerfectZoneImage, size, middle, backgroundSize, KelvoColors::white());
    // Placed and active but fully transparent, so a perfect reload only has to raise its alpha to
    // make it flash.
    if (m_PerfectZoneBackground)
        SetPosition(*m_PerfectZoneBackground, size, middle, backgroundSize,
                    m_PerfectZoneBackground->color().WithAlpha(0));
}

void ReloadingZoneGui::SetZoneColor(Engine::Color color) {
    if (m_ZoneImage) m_ZoneImage->SetColor(color);
}

// The perfect images also depend on m_HasPerfectZone, so switching on a zone without a perfect
// part shows the zone image alone.
void ReloadingZoneGui::SetActive(bool activate) {
    if (m_ZoneImage) m_ZoneImage->gameObject().SetActive(activate);
    for (const auto& image : {m_PerfectZoneImage, m_PerfectZoneBackground})
        if (image) image->gameObject().SetActive(activate && m_HasPerfectZone);
}

// Alpha plays no part: a zone faded to 0 still counts as shown until it is deactivated.
bool ReloadingZoneGui::shown() const { return m_ZoneImage && m_ZoneImage->gameObject().activeSelf(); }

// The lambdas refer to the image itself, not to the parameter, so they stay valid after the
// return, but the image has to live as long as the tween runs.
Engine::Tween ReloadingZoneGui::ColorTo(Engine::Image& image, Engine::Color color, float duration) {
    return Engine::Tween::To(
        &image, [&image] { return image.color(); }, [&image](Engine::Color c) { image.SetColor(c); }, color, duration);
}

Engine::Tween ReloadingZoneGui::SetZoneFailedAnimation() {
    // Without an image the caller gets an empty tween, so it must not count on a flash ending.
    if (!m_ZoneImage) return {};
    if (m_ZoneTween.IsActive()) m_ZoneTween.Kill();
    // Five legs back and forth end on red.
    m_ZoneTween = ColorTo(*m_ZoneImage, KelvoColors::red(), 0.15f).SetLoops(5, Engine::LoopType::Yoyo);
    // The same five legs of 0.15, 0.75 in all, keep the perfect part in step, so the returned zone
    // tween marks the end for both.
    if (m_HasPerfectZone && m_PerfectZoneImage)
        m_TweenList.push_back(
            ColorTo(*m_PerfectZoneImage, KelvoColors::red(), 0.15f).SetLoops(5, Engine::LoopType::Yoyo));
    return m_ZoneTween;
}

// Goes to half of m_DefaultAlpha, then from the completion callback to 0: a default of 0.8 passes
// through 0.4. That alpha is the zone image's, even when another image is faded.
void ReloadingZoneGui::FadeTwice(Engine::Image& image, float first, float second) {
    Engine::Image* faded = &image;
    m_TweenList.push_back(Engine::UiTweens::Fade(image, m_DefaultAlpha * 0.5f, first).OnComplete([faded, second] {
        Engine::UiTweens::Fade(*faded, 0, second);
    }));
}

void ReloadingZoneGui::SetZoneSuccessAnimation(bool perfect, float endAnimationDuration) {
    if (!m_ZoneImage) return;
    // Steps scale with the end time. At 0.6 the 0.27 stretch takes 0.162, and the two fades take
    // 0.102 and 0.12, so 0.222 together.
    const float e = endAnimationDuration;
    if (perfect) {
        if (m_PerfectZoneImage) {
            m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_PerfectZoneImage->transform(), {1, 8, 1}, 0.27f * e));
            FadeTwice(*m_PerfectZoneImage, 0.17f * e, 0.2f * e);
        }
        if (m_PerfectZoneBackground) {
            Engine::Image* flash = m_PerfectZoneBackground.get();
            flash->SetAlpha(1);
            // The two stretches take 0.03 and 0.24 of the end time, 0.27 in sum, so the flash
            // finishes growing together with the perfect part.
            m_TweenList.push_back(
                Engine::UiTweens::ScaleTo(flash->transform(), {5, 5, 1}, 0.03f * e).OnComplete([flash, e] {
                    Engine::UiTweens::ScaleTo(flash->transform(), {5, 9, 1}, 0.24f * e);
                }));
            FadeTwice(*flash, 0.17f * e, 0.2f * e);
        }
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_ZoneImage, 0, 0.17f * e));
        return;
    }
    m_ZoneImage->SetColor(m_DefaultGoodColor.WithAlpha(m_DefaultAlpha));
    if (m_ZoneTween.IsActive()) m_ZoneTween.Kill();
    m_ZoneTween = Engine::UiTweens::ScaleTo(m_ZoneImage->transform(), {1, 8, 1}, 0.27f * e);
    FadeTwice(*m_ZoneImage, 0.17f * e, 0.2f * e);
    if (m_PerfectZoneImage) m_TweenList.push_back(Engine::UiTweens::Fade(*m_PerfectZoneImage, 0, 0.17f * e));
}

// Sets no colour, alpha or scale itself; the next UpdatePositions does that for the zone.
void ReloadingZoneGui::StopAnimations() {
    if (m_ZoneTween.IsActive()) m_ZoneTween.Kill();
    m_ZoneTween = {};
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

}  // namespace Kelvo
