/*
 * Hides a tracer and grows it to full scale with a tween. SetUp kills the previous tween first so
 * that a reused trail runs only one, and OnDestroy kills it because its callbacks use this object.
 */
#include "game/mission/weapons/ammo/BulletTrail.h"

#include <algorithm>

#include "engine/core/Vectors.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

KELVO_REGISTER(BulletTrail);

void BulletTrail::SetUp(float dist, float bulletSpeed, bool hasVisibleShell) {
    m_Tween.Kill();
    transform().SetLocalScale({0, 0, 0});
    // Shots no longer than the show distance stay without a tracer; the negated test also turns
    // away a NaN distance.
    if (!(dist > m_ShowDistance)) return;
    m_Grow = 0;
    m_Tween = Engine::Tween::To(
                  this, [this] { return m_Grow; },
                  [this](float value) {
                      m_Grow = value;
                      const float t = std::clamp(value, 0.0f, 1.0f);
                      transform().SetLocalScale(kScaleFrom + (m_Scale - kScaleFrom) * t);
                  },
                  1.0f, 0.1f)
                  .SetDelay(hasVisibleShell || bulletSpeed <= 0 ? 0 : m_ShowDistance / bulletSpeed);
}

void BulletTrail::OnDestroy() { m_Tween.Kill(); }

}  // namespace Kelvo
