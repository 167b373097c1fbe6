/*
 * Drives an icon's scale between m_From and m_To from the real-time clock, using the rectangle
 * fetched on enable.
 */
#include "game/menu/widgets/AdsIconTimeScaler.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(AdsIconTimeScaler);

void AdsIconTimeScaler::OnEnable() { m_RectTransform = GetComponent<Engine::RectTransform>(); }

// Returns to the resting size, so an icon disabled halfway through does not stay enlarged.
void AdsIconTimeScaler::OnDisable() { SetScale(m_From); }

void AdsIconTimeScaler::Update() {
    // A zero duration would make fmod return NaN, so the scale is left untouched.
    if (m_Duration <= 0) return;
    const float cycle = static_cast<float>(std::fmod(Engine::Time::realtimeSinceStartup(), 2.0 * m_Duration));
    const float v = 1 - std::abs(cycle - 1);
    SetScale(m_From + (m_To - m_From) * Engine::Eases::Evaluate(Engine::Ease::InOutSine, v));
}

void AdsIconTimeScaler::SetScale(float scale) {
    if (m_RectTransform) m_RectTransform->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace Kelvo
