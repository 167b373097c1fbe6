/*
 * Places one enemy marker on the HUD, turns its arrow and works out how strongly it blinks. Preset
 * has to run first, since it supplies the squared radii that the blinking compares with. Show sets
 * the alpha of the icon and the arrow and then places the record, but it does not switch the
 * object back on after Hide. The closer the zombie is to its attack point, the stronger the blink.
 */
#include "game/mission/hud/indicators/AlienIndicatorGuiRecord.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/hud/indicators/IndicatorsGuiBase.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(AlienIndicatorGuiRecord);

void AlienIndicatorGuiRecord::Describe(Engine::Type<AlienIndicatorGuiRecord>& type) {
    type.Name("Kelvo::AlienIndicatorGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Transform", &AlienIndicatorGuiRecord::m_Transform)
        .Field("m_CenterIndicator", &AlienIndicatorGuiRecord::m_CenterIndicator)
        .Field("m_ArrowHolder", &AlienIndicatorGuiRecord::m_ArrowHolder)
        .Field("m_ArrowIndicator", &AlienIndicatorGuiRecord::m_ArrowIndicator)
        .Field("m_MinBlinkInterval", &AlienIndicatorGuiRecord::m_MinBlinkInterval)
        .Field("m_MaxBlinkInterval", &AlienIndicatorGuiRecord::m_MaxBlinkInterval);
}

void AlienIndicatorGuiRecord::Preset(float lowDangerRadius, float highDangerRadius) {
    m_IndicatorBlinkTimer = 0;
    m_IndicatorDisappearing = false;
    // Radii are kept squared so that GetAlpha can compare them with a squared distance and needs
    // no square root.
    m_LowDangerRadiusSquare = lowDangerRadius * lowDangerRadius;
    m_HighDangerRadiusSquare = highDangerRadius * highDangerRadius;
    m_IndicatorGroupCount = 1;
}

void AlienIndicatorGuiRecord::Show(Engine::Vector3 hudPosition, const Zombie& zombie, bool arrowBlinking,
                                   bool iconBlinking) {
    if (m_CenterIndicator) m_CenterIndicator->SetAlpha(GetAlpha(zombie, iconBlinking));
    if (m_ArrowIndicator) m_ArrowIndicator->SetAlpha(GetAlpha(zombie, arrowBlinking));
    PlaceIndicator(hudPosition);
}

void AlienIndicatorGuiRecord::Show(Engine::Vector3 hudPosition) {
    SetAlpha(1);
    PlaceIndicator(hudPosition);
}

void AlienIndicatorGuiRecord::SetAlpha(float alpha) {
    if (m_CenterIndicator) m_CenterIndicator->SetAlpha(alpha);
    if (m_ArrowIndicator) m_ArrowIndicator->SetAlpha(alpha);
}

void AlienIndicatorGuiRecord::Hide() { gameObject().SetActive(false); }

void AlienIndicatorGuiRecord::Resize(float scale) { transform().SetLocalScale({scale, scale, 1}); }

void AlienIndicatorGuiRecord::Resize() {
    // One enemy gives scale 1, five give 1.4, and from eleven on the scale stays at 2.
    Resize(std::min(static_cast<float>(m_IndicatorGroupCount) * 0.1f + 0.9f, 2.0f));
}

float AlienIndicatorGuiRecord::GetAlpha(const Zombie& zombie, bool transparent) {
    if (!transparent) return 1;
    const auto behaviour = zombie.behaviour();
    const auto point = behaviour ? behaviour->attackPoint() : nullptr;
    // A marker that should blink but has no attack point to measure from is invisible.
    if (!point) return 0;
    const Engine::Vector3 offset = point->position() - zombie.transform().position();
    const float d = glm::dot(offset, offset);
    // Beyond the outer radius the marker is steady and slightly faded, and the blink timer stands
    // still.
    if (d > m_LowDangerRadiusSquare) return 0.8f;
    const float span = m_LowDangerRadiusSquare - m_HighDangerRadiusSquare;
    // With radii 10 and 5 and a zombie 7 units away, danger is 1 - (49 - 25) / 75 = 0.68. Equal
    // radii would divide by zero and count as full danger.
    const float danger = std::clamp(span != 0 ? 1 - (d - m_HighDangerRadiusSquare) / span : 1.0f, 0.1f, 1.0f);
    // Full danger gives the minimum interval; less danger moves it towards the maximum.
    const float halfPeriod = m_MinBlinkInterval * danger + m_MaxBlinkInterval * (1 - danger);
    if (m_IndicatorBlinkTimer > halfPeriod) {
        m_IndicatorBlinkTimer = 0;
        m_IndicatorDisappearing = !m_IndicatorDisappearing;
    }
    // The factor 1.5 makes a plateau: the marker is fully in after two thirds of the half period,
    // and on the way out it holds for the first third.
    const float phase = std::clamp(m_IndicatorDisappearing ? (1 - m_IndicatorBlinkTimer / halfPeriod) * 1.5f
                                                           : m_IndicatorBlinkTimer * 1.5f / halfPeriod,
                                   0.0f, 1.0f);
    // Time advances by a fixed step per call, not by frame time, so the blink speed depends on how
    // often the caller updates.
    m_IndicatorBlinkTimer += IndicatorsGuiBase::UPDATE_INTERVAL;
    // From a danger of 0.25 up the blink can reach full alpha; at the lowest danger, 0.1, it peaks
    // at 0.4.
    return std::clamp(danger * phase * 4, 0.0f, 1.0f);
}

void AlienIndicatorGuiRecord::PlaceIndicator(Engine::Vector3 hudPosition) {
    // The turn that brings the left direction onto the marker's place, in 0..360 degrees.
    float angle = glm::degrees(std::atan2(-hudPosition.y, -hudPosition.x));
    if (angle < 0) angle += 360;
    if (m_ArrowHolder) m_ArrowHolder->transform().SetRotation(Engine::Quaternions::AngleAxis(angle, {0, 0, 1}));
    const float radians = glm::radians(angle);
    if (m_Transform) {
        // The pivot moves to the side facing the marker's direction, so the body reaches back
        // towards the centre: a marker at the far left has angle 0 and pivot (0, 0.5), one at the
        // far right 180 and (1, 0.5).
        m_Transform->SetPivot({(1 - std::cos(radians)) / 2, (1 - std::sin(radians)) / 2});
        m_Transform->SetAnchoredPosition({hudPosition.x, hudPosition.y});
    }
    // Each placement starts the group at one again, so a count raised before this call is lost to
    // a later Resize().
    m_IndicatorGroupCount = 1;
}

}  // namespace Kelvo
