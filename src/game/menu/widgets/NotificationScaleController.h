#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Kelvo {

/// One pulse for every badge dot below it, so that they beat together.
class NotificationScaleController : public Engine::Component {
public:
    static void Describe(Engine::Type<NotificationScaleController>& type) {
        type.Name("Kelvo::NotificationScaleController").Base<Engine::Component>();
    }
    static constexpr float kPeak = 1.1f;
    static constexpr float kSeconds = 0.8f;

    float scale() const { return m_Scale; }

private:
    void Start() override;
    void OnDestroy() override { m_ScaleTween.Kill(); }

    float m_Scale = 1;
    Engine::Tween m_ScaleTween;
};

}  // namespace Kelvo
