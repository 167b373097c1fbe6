#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Kelvo {

/// The tracer behind a bullet: it grows from small to full length once the bullet is clear of the muzzle.
class BulletTrail : public Engine::Component {
public:
    static void Describe(Engine::Type<BulletTrail>& type) {
        type.Name("Kelvo::BulletTrail")
            .Base<Engine::Component>()
            .Field("scale", &BulletTrail::m_Scale)
            .Field("showDistance", &BulletTrail::m_ShowDistance);
    }
    static constexpr Engine::Vector3 kScaleFrom{0.2f, 0.2f, 0.1f};

    /// Prepares the tracer for a shot that flies `dist` metres; shots of up to the show distance show none.
    void SetUp(float dist, float bulletSpeed, bool hasVisibleShell);

private:
    void OnDestroy() override;

    Engine::Vector3 m_Scale{0.6f, 0.6f, 2};
    float m_ShowDistance = 3;
    Engine::Tween m_Tween;
    float m_Grow = 0;
};

}  // namespace Kelvo
