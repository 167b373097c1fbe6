/*
 * Gives hit effects their shared machinery: start-up, icon animation, placement on the HUD and the
 * return to the pool. Initialize stores the hit and both cameras, and the per-frame helpers
 * project that stored world point again on every call, so an effect keeps to its hit while the
 * player's camera moves. The effect's own transform carries the HUD position and the scale, while
 * m_Transform below it carries the motion offset. ScaleEffect has to run before MovePosition in a
 * frame, because the placement reads the resulting scale.
 */
#include "game/mission/hud/damage/HitEffectBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HitEffectBase);

void HitEffectBase::Describe(Engine::Type<HitEffectBase>& type) {
    type.Name("Kelvo::HitEffectBase")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("m_Transform", &HitEffectBase::m_Transform)
        .Field("m_Text", &HitEffectBase::m_Text)
        .Field("m_HeadShotImage", &HitEffectBase::m_HeadShotImage)
        .Field("m_ElementImage", &HitEffectBase::m_ElementImage)
        .Field("m_HeadshotCrossScaleCurve", &HitEffectBase::m_HeadshotCrossScaleCurve)
        .Field("m_FrameDuration", &HitEffectBase::m_FrameDuration);
}

int HitEffectBase::ShownNumber(float amount) {
    // A scripted kill deals the largest float; no shown number may overflow the conversion.
    constexpr double kLargest = std::numeric_limits<int>::max() / 2;
    // The clamp works in double because a float cannot hold the limit exactly. Infinite amounts
    // and those that are not a number show as 0.
    const double value = std::isfinite(amount) ? std::clamp(static_cast<double>(amount), -kLargest, kLargest) : 0;
    return Engine::RoundToInt(value);
}

std::string HitEffectBase::Localized(const Tarnwick::Core::LocalizationModule* localization, std::string_view id) {
    return localization ? localization->Localize(id) : std::string(id);
}

void HitEffectBase::Initialize(Engine::Ref<KelvoPool> pool, Engine::Ref<Engine::SceneCamera> hudCamera,
                               Engine::Ref<Engine::SceneCamera> playerCamera, Engine::Vector3 hitPosition,
                               bool isSameElement, ElementType element) {
    m_Pool = pool;
    m_HudCamera = std::move(hudCamera);
    m_PlayerCamera = std::move(playerCamera);
    m_HitPosition = hitPosition;
    // The point one metre higher serves as a ruler: ContentOffset compares the two on the HUD to
    // learn how long a metre looks there.
    m_HitPosition1MUp = hitPosition + Engine::Vector3(0, 1, 0);
    m_StartTime = Engine::Time::unscaledTime();
    m_Random = Engine::Random::Shared().value();
    // The sprite is changed only for a matching element that differs from the last one set.
    // m_CurrentElement outlives a return to the pool, so a reused record can skip the change.
    if (isSameElement && element != m_CurrentElement && m_ElementImage) {
        m_CurrentElement = element;
        m_ElementImage->SetSprite(ElementTypeGui::GetGameDamageSpriteName(element));
    }
}

// The subtraction is done in double and only the small difference is narrowed, which keeps the
// steps fine after a long running time.
float HitEffectBase::Elapsed() const { return static_cast<float>(Engine::Time::unscaledTime() - m_StartTime); }

// Callers set the icon's x beforehand: it is kept here, while y goes back to 0. The image starts
// invisible, tiny and turned by a quarter, so nothing shows until the delay is over.
void HitEffectBase::StartCrossSequence(Engine::Image& image, float delay, float duration) {
    image.SetAlpha(0);
    Engine::Transform& cross = image.transform();
    cross.SetLocalScale({0.01f, 0.01f, 1});
    cross.SetLocalEulerAngles({0, 0, 90});
    image.rectTransform().SetAnchoredPosition({image.rectTransform().anchoredPosition().x, 0});
    const float alpha = &image == m_ElementImage.get() ? 0.8f : 1.0f;
    // The fade takes half the time of the turn and the swell, so the icon is fully visible while
    // it still grows.
    Track(Engine::UiTweens::Fade(image, alpha, duration / 2).SetDelay(delay));
    // The callbacks hold a reference to the image's transform, so the tween must not outlive it.
    // Tracking it lets EndEffect stop it.
    Track(Engine::Tween::To(
              &cross, [&cross] { return cross.localEulerAngles(); },
              [&cross](Engine::Vector3 angles) { cross.SetLocalEulerAngles(angles); }, Engine::Vector3(1, 1, 1),
              duration)
              .SetDelay(delay));
    Track(Engine::UiTweens::ScaleTo(cross, {1, 1, 1}, duration).SetDelay(delay).SetEase(m_HeadshotCrossScaleCurve));
}

// The delay counts from this call and not from the end of an earlier tween, so callers pass the
// full time until the fade phase.
void HitEffectBase::SlideOut(Engine::Image& image, float delay, float duration) {
    Track(Engine::UiTweens::AnchoredY(image.rectTransform(), 40, duration).SetDelay(delay));
    Track(Engine::UiTweens::Fade(image, 0, duration).SetDelay(delay));
}

float HitEffectBase::IconsReach() const {
    float reach = 0;
    for (const Engine::Image* icon : {m_HeadShotImage.get(), m_ElementImage.get()}) {
        // A hidden icon may still have an anchor from an earlier use, which must not widen the
        // content.
        if (!icon || !icon->gameObject().activeSelf()) continue;
        const Engine::RectTransform& rect = icon->rectTransform();
        // An icon centred at -45.5 and 27 wide reaches 45.5 + 13.5 = 59.
        reach = std::max(reach, std::abs(rect.anchoredPosition().x) + rect.size().x / 2);
    }
    return reach;
}

float HitEffectBase::CameraDistance() const {
    // Without a player camera a middling distance of 10 keeps the scale and offset formulas
    // usable.
    return m_PlayerCamera ? glm::distance(m_HitPosition, m_PlayerCamera->transform().position()) : 10.0f;
}

void HitEffectBase::ScaleEffect(float desiredScale) {
    // Effects keep full size up to a distance of 6, shrink to about 0.71 at 10 and stay at 0.7
    // from there on.
    const float k = std::clamp(10 / (CameraDistance() + 4), 0.7f, 1.0f);
    transform().SetLocalScale({k * desiredScale, k * desiredScale, 1});
}

// The path is a flattened half circle that starts at zero. With a radius of 0.3 it is 0.3 aside
// and 0.15 up at halfway, and ends 0.6 aside at its starting height.
Engine::Vector3 HitEffectBase::CircularMotion(float progress, float radius, bool counterclockwise) {
    const float x = radius * std::cos(glm::pi<float>() * progress) - radius;
    return {counterclockwise ? x : -x, 0.5f * radius * std::sin(glm::pi<float>() * progress), 0};
}

Engine::Vector3 HitEffectBase::GetHudPosition(Engine::Vector3 world) const {
    if (!m_PlayerCamera || !m_HudCamera) return world;
    // Only the screen position survives the change of camera. The depth is replaced by a fixed
    // one, so every effect lies on the same HUD plane.
    const Engine::Vector3 v = m_PlayerCamera->WorldToViewportPoint(world);
    return m_HudCamera->ViewportToWorldPoint({v.x, v.y, IndicatorTools::kHudDepth});
}

// Only x is corrected. The shift is added before the clamp and taken off after it, so the limit
// applies to the content and not to the effect's point.
Engine::Vector3 HitEffectBase::KeptOnScreen(Engine::Vector3 hud, float contentShift) const {
    if (m_HalfWidth <= 0 || !m_HudCamera) return hud;
    hud.x += contentShift;
    const float left = m_HudCamera->ViewportToWorldPoint({0, 0.5f, IndicatorTools::kHudDepth}).x;
    const float right = m_HudCamera->ViewportToWorldPoint({1, 0.5f, IndicatorTools::kHudDepth}).x;
    const float half = m_HalfWidth * std::abs(transform().lossyScale().x);
    // With edges at -10 and 10 and a half width of 2, content at 10 moves to 8. Content wider than
    // the screen is centred, as clamp needs its lower bound not above the upper one.
    hud.x = right - left > 2 * half ? std::clamp(hud.x, left + half, right - half) : (left + right) / 2;
    hud.x -= contentShift;
    return hud;
}

void HitEffectBase::MovePosition(Engine::Vector3 positionMove) {
    // The offset is worked out before the effect is placed, since the edge correction needs its x,
    // turned from local into world units by the scale.
    const Engine::Vector3 hud = GetHudPosition(m_HitPosition);
    const Engine::Vector3 offset = ContentOffset(positionMove, hud);
    // What must stay on screen is the content, which stands off the effect's point by its offset.
    transform().SetPosition(KeptOnScreen(hud, offset.x * transform().lossyScale().x));
    if (m_Transform) m_Transform->transform().SetLocalPosition(offset);
}

Engine::Vector3 HitEffectBase::ContentOffset(Engine::Vector3 positionMove, Engine::Vector3 hud) const {
    if (!m_Transform) return Engine::Vector3(0);
    const float distance = CameraDistance();
    // Offsets are metres at the hit: one metre up is measured on the HUD, in the effect's own units.
    const Engine::Vector3 up = GetHudPosition(m_HitPosition1MUp);
    const Engine::Vector3 parentScale = transform().lossyScale();
    // Dividing by the scale cancels the swelling of the effect, so the path keeps its length while
    // the text grows. A rise of 30 at scale 0.5 makes a metre 60 local units, and a zero scale
    // gives no offset.
    const float metre = parentScale.y != 0 ? (up.y - hud.y) / parentScale.y : 0;
    // Close hits move less so that the content does not fly off: the factor is 0.9 of a metre at a
    // distance of 10, 0.5 at 5, 0.25 at 2.5 and 0 at the camera.
    const float factor = std::clamp(distance / 10, 0.5f, 0.9f) * std::clamp(distance / 5, 0.0f, 1.0f) * metre;
    return positionMove * factor;
}

void HitEffectBase::EndEffect() {
    // Tweens are stopped before the record goes back, or they would keep writing to the text and
    // icons after the next rent. If the pool is already gone, only this part takes place.
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    if (auto pool = m_Pool.Lock()) pool->Return(Engine::Ref<Engine::Component>(this));
}

}  // namespace Kelvo
