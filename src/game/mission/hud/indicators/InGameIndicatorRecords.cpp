/*
 * Holds the visuals that in-game indicators place on the HUD: a fading base, and variants with an
 * icon and arrow, a danger icon, a text, or a recharging bubble with a kill counter. Preset
 * attaches a record to its parent and sets its look, and Show then positions it. The Show methods
 * here run the base one, which sets the alpha back to 1, so a caller that wants a fade must call
 * SetAlpha afterwards. Missing parts are tolerated: a step whose image, text or transform is not
 * set is left out.
 */
#include "game/mission/hud/indicators/InGameIndicatorRecords.h"

#include <cmath>

#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/mission/enemies/shields/ProtectionBubble.h"

namespace Kelvo {

KELVO_REGISTER(InGameIndicatorBase);
KELVO_REGISTER(InGameIndicatorImageRecord);
KELVO_REGISTER(InGameIndicatorDefendRecord);
KELVO_REGISTER(InGameIndicatorTextRecord);
KELVO_REGISTER(InGameIndicatorProtectiveBubble);

void InGameIndicatorBase::Describe(Engine::Type<InGameIndicatorBase>& type) {
    type.Name("Kelvo::InGameIndicatorBase")
        .Base<Engine::Component>()
        .Field("m_Transform", &InGameIndicatorBase::m_Transform)
        .Field("m_IndicatorCanvasGroup", &InGameIndicatorBase::m_IndicatorCanvasGroup);
}

void InGameIndicatorBase::Preset(Engine::Transform& parentTransform) {
    if (!m_Transform) return transform().SetParent(&parentTransform, false);
    // The size is read before the change of parent and written back after it, so the marker keeps
    // its own size under whatever parent it gets.
    const Engine::Vector2 size = m_Transform->sizeDelta();
    m_Transform->transform().SetParent(&parentTransform, false);
    m_Transform->SetSizeDelta(size);
}

void InGameIndicatorBase::Show(Engine::Vector3 position, const Engine::Transform& /*hudCameraTransform*/) {
    transform().SetPosition(position);
    SetAlpha(1);
}

void InGameIndicatorBase::SetAlpha(float alpha) {
    if (m_IndicatorCanvasGroup) m_IndicatorCanvasGroup->SetAlpha(alpha);
}

// Without a canvas group this reports 0, even right after SetAlpha(1).
float InGameIndicatorBase::alpha() const { return m_IndicatorCanvasGroup ? m_IndicatorCanvasGroup->alpha() : 0; }

void InGameIndicatorBase::SetScale(float scale) { transform().SetLocalScale({scale, scale, 1}); }

void InGameIndicatorImageRecord::Describe(Engine::Type<InGameIndicatorImageRecord>& type) {
    type.Name("Kelvo::InGameIndicatorImageRecord")
        .Base<InGameIndicatorBase>()
        .Field("m_IndicatorIcon", &InGameIndicatorImageRecord::m_IndicatorIcon)
        .Field("m_ArrowTransform", &InGameIndicatorImageRecord::m_ArrowTransform);
}

void InGameIndicatorImageRecord::Preset(Engine::Transform& parentTransform, const std::string& iconName,
                                        Engine::Color iconColor) {
    InGameIndicatorBase::Preset(parentTransform);
    if (!m_IndicatorIcon) return;
    // An empty name keeps the sprite the icon already has; the colour is applied either way.
    if (!iconName.empty()) m_IndicatorIcon->SetSprite(iconName);
    m_IndicatorIcon->SetColor(iconColor);
}

void InGameIndicatorImageRecord::SetIcon(const std::string& iconName, Engine::Vector3 scale) {
    // DefendObjectIndicator calls this each frame while its object is off screen, so sprite and
    // native size are set only when the name changes. The scale is applied on each call.
    if (m_IndicatorIcon && m_IndicatorIcon->sprite() != iconName) {
        m_IndicatorIcon->SetSprite(iconName);
        m_IndicatorIcon->SetNativeSize();
    }
    transform().SetLocalScale(scale);
}

void InGameIndicatorImageRecord::Show(Engine::Vector3 position, const Engine::Transform& hudCameraTransform) {
    InGameIndicatorBase::Show(position, hudCameraTransform);
    if (!m_ArrowTransform) return;
    // The arrow points away from the screen's centre, and the marker hangs inwards from its point.
    const Engine::Vector3 centre = hudCameraTransform.position();
    // Only the offset in the screen's plane matters; a difference in depth would tilt the vector
    // and falsify the angle.
    const Engine::Vector3 r(position.x - centre.x, position.y - centre.y, 0);
    const Engine::Vector3 left = -hudCameraTransform.right();
    float angle = Engine::Vectors::Angle(left, r);
    // Angle gives no sign, so the cross product supplies it. With the camera's right along x, a
    // marker to the left gets 0, one to the right 180, one above -90 and one below 90. The arrow's
    // picture therefore has to point left when unrotated.
    if (glm::dot(glm::cross(left, r), Engine::Vector3(0, 0, 1)) < 0) angle = -angle;
    m_ArrowTransform->transform().SetRotation(Engine::Quaternions::AngleAxis(angle, {0, 0, 1}));
    const float radians = glm::radians(angle);
    // Moves the pivot to the side facing the border. At the left, angle 0 gives (0, 0.5) and the
    // marker extends to the right; at the top, -90 gives (0.5, 1) and it hangs below its point.
    if (m_Transform) m_Transform->SetPivot({(1 - std::cos(radians)) / 2, (1 - std::sin(radians)) / 2});
}

void InGameIndicatorDefendRecord::Describe(Engine::Type<InGameIndicatorDefendRecord>& type) {
    type.Name("Kelvo::InGameIndicatorDefendRecord")
        .Base<InGameIndicatorImageRecord>()
        .Field("m_InDangerIndicatorIcon", &InGameIndicatorDefendRecord::m_InDangerIndicatorIcon);
}

void InGameIndicatorDefendRecord::Preset(Engine::Transform& parentTransform, const std::string& iconName,
                                         const std::string& inDangerIconName, Engine::Color iconColor,
                                         Engine::Color inDangerColor) {
    // The parent class sets up the normal icon; the danger icon has its own sprite and colour,
    // since InDanger swaps two images rather than recolouring one.
    InGameIndicatorImageRecord::Preset(parentTransform, iconName, iconColor);
    if (!m_InDangerIndicatorIcon) return;
    if (!inDangerIconName.empty()) m_InDangerIndicatorIcon->SetSprite(inDangerIconName);
    m_InDangerIndicatorIcon->SetColor(inDangerColor);
}

void InGameIndicatorDefendRecord::InDanger(bool inDanger) {
    // Called each frame while the object is on screen, so the images are switched only on a
    // change. Until the first change they stay as they were set up.
    if (inDanger == m_InDanger) return;
    m_InDanger = inDanger;
    if (m_IndicatorIcon) m_IndicatorIcon->gameObject().SetActive(!inDanger);
    if (m_InDangerIndicatorIcon) m_InDangerIndicatorIcon->gameObject().SetActive(inDanger);
}

void InGameIndicatorTextRecord::Describe(Engine::Type<InGameIndicatorTextRecord>& type) {
    type.Name("Kelvo::InGameIndicatorTextRecord")
        .Base<InGameIndicatorBase>()
        .Field("m_IndicatorText", &InGameIndicatorTextRecord::m_IndicatorText);
}

void InGameIndicatorTextRecord::Show(Engine::Vector3 position, const std::string& text,
                                     const Engine::Transform& hudCameraTransform) {
    InGameIndicatorBase::Show(position, hudCameraTransform);
    if (m_IndicatorText) m_IndicatorText->SetText(text);
}

void InGameIndicatorProtectiveBubble::Describe(Engine::Type<InGameIndicatorProtectiveBubble>& type) {
    // The icon is registered as m_IndicatorIcon although the member is m_BubbleIcon, so a rename
    // of either has to take both names into account.
    type.Name("Kelvo::InGameIndicatorProtectiveBubble")
        .Base<InGameIndicatorTextRecord>()
        .Field("m_IndicatorIcon", &InGameIndicatorProtectiveBubble::m_BubbleIcon)
        .Field("m_ShowUpCurve", &InGameIndicatorProtectiveBubble::m_ShowUpCurve);
}

void InGameIndicatorProtectiveBubble::Set(const ProtectionBubble& owner) {
    if (m_BubbleIcon) m_BubbleIcon->SetFillAmount(owner.rechargeProgress());
    if (!m_IndicatorText) return;
    // The emptied text also serves as the sign that no counter is showing, so the next positive
    // count swells in again. The fill above is updated even when no kills are needed.
    if (owner.killsNeeded() < 1) return m_IndicatorText->SetText("");
    // The tween check matters because the target is three times the present scale: a second swell
    // begun halfway through the first would start from an enlarged size and grow further.
    if (m_IndicatorText->text().empty() && !m_TextTween.IsActive()) {
        // The counter appears: it swells to three times its size and back, twice.
        const Engine::Vector3 scale = m_IndicatorText->transform().localScale();
        m_TextTween = Engine::UiTweens::ScaleTo(m_IndicatorText->transform(), {scale.x * 3, scale.y * 3, scale.z}, 0.3f)
                          .SetLoops(2, Engine::LoopType::Yoyo);
    }
    // Written last, because the test above must still see the old text to tell whether the counter
    // is just appearing.
    m_IndicatorText->SetText(Tarnwick::Core::NumberFormatting::Format(owner.killsNeeded()));
}

void InGameIndicatorProtectiveBubble::AnimateIndicator(int /*value*/) {
    // The old tween must end before the scale is reset, or it would go on writing its own scale
    // over the new one. The reset to 1 makes each pulse start from the same size, however far the
    // last one got.
    StopAnimation();
    if (!m_BubbleIcon) return;
    m_BubbleIcon->transform().SetLocalScale({1, 1, 1});
    m_Tween = Engine::UiTweens::ScaleTo(m_BubbleIcon->transform(), {1.2f, 1.2f, 1}, 0.3f).SetEase(m_ShowUpCurve);
}

// Ends only the icon's pulse; the counter's swell runs in m_TextTween and is not affected.
void InGameIndicatorProtectiveBubble::StopAnimation() {
    if (m_Tween.IsActive()) m_Tween.Kill();
}

}  // namespace Kelvo
