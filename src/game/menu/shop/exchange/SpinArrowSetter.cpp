/*
 * Tilts the wheel's pointer from the wheel's rotation alone, with no link to the code that turns
 * it. Initialize takes the peg zones and clears what was kept from the last spin; without zones
 * Update does nothing. Each Update then compares the tilt under the pointer with the last one set:
 * a larger tilt pushes the pointer on, a smaller one lets it spring back.
 */
#include "game/menu/shop/exchange/SpinArrowSetter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

KELVO_REGISTER(SpinArrowSetter);

void SpinArrowSetter::Describe(Engine::Type<SpinArrowSetter>& type) {
    using T = SpinArrowSetter;
    type.Name("Kelvo::SpinArrowSetter")
        .Base<Engine::Component>()
        .Field("m_ReturnRate", &T::m_ReturnRate)
        .Field("m_ArrowRectTransform", &T::m_ArrowRectTransform)
        .Field("m_WheelSpinner", &T::m_WheelSpinner)
        .Field("m_ClickSound", &T::m_ClickSound);
}

void SpinArrowSetter::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
    m_SoundsManager = std::move(sounds.value);
}

void SpinArrowSetter::Initialize(std::vector<SectorArrow> sectors) {
    m_Sectors = std::move(sectors);
    m_WasTouching = false;
    m_PreviousAngle = 0;
    // The first sector starts at rotation 360, which Update reads as 0, one degree into the zone
    // from -1 to 6. That alone would tilt the pointer by 19 / 7, about 2.7 degrees, and click
    // before any spin.
    m_IgnoreFirstTilt = true;
}

float SpinArrowSetter::TiltAt(float wheelAngle) const {
    for (const SectorArrow& sector : m_Sectors) {
        const float tilt = sector.GetAngle(wheelAngle);
        if (tilt > 0) return tilt;
    }
    return 0;
}

void SpinArrowSetter::Update() {
    if (m_Sectors.empty() || !m_WheelSpinner) return;
    float angle = std::fmod(m_WheelSpinner->transform().localEulerAngles().z, 360.0f);
    if (angle < 0) angle += 360.0f;
    const float tilt = TiltAt(angle);
    if (m_IgnoreFirstTilt) {
        // A wheel that starts inside a peg zone does not flick the pointer.
        if (tilt > 0) return SetAngle(0);
        m_IgnoreFirstTilt = false;
    }
    if (tilt > m_PreviousAngle) {
        // The click sounds once a push: m_WasTouching stays set until the tilt drops.
        if (!m_WasTouching && m_SoundsManager && m_ClickSound) m_SoundsManager->PlayMenuSound(m_ClickSound);
        SetAngle(tilt);
        m_WasTouching = true;
    } else if (tilt < m_PreviousAngle) {
        // The peg lets go of the pointer at its full tilt.
        if (m_WasTouching) m_PreviousAngle = SectorArrow::MAX_ANGLE;
        // The step is per frame, not per second: with a rate of 5 the pointer goes from 19 to 14,
        // 9, 4 and 0. A new peg's tilt is the lower limit.
        SetAngle(std::max(tilt, m_PreviousAngle - m_ReturnRate));
        m_WasTouching = false;
    }
}

void SpinArrowSetter::SetAngle(float angle) {
    if (m_ArrowRectTransform) m_ArrowRectTransform->transform().SetLocalEulerAngles({0, 0, -angle});
    m_PreviousAngle = angle;
}

}  // namespace Kelvo
