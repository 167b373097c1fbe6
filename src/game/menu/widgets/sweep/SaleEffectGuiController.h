#pragma once
#include "engine/tween/Tween.h"
#include "game/menu/widgets/sweep/IEffectGuiController.h"

namespace Kelvo {

/// Drives the sale badges of a window: one sweep across them and one pulse that they all beat with.
class SaleEffectGuiController : public IEffectGuiController {
public:
    static void Describe(Engine::Type<SaleEffectGuiController>& type) {
        type.Name("Kelvo::SaleEffectGuiController")
            .Base<IEffectGuiController>()
            .Field("m_TimeSpeed", &SaleEffectGuiController::m_TimeSpeed)
            .Field("m_DegreeAngle", &SaleEffectGuiController::m_DegreeAngle);
    }
    static constexpr float kSmallest = 0.8f, kLargest = 1.2f, kPulseSeconds = 0.6f;

    float currentProgress() const override { return m_Clock.progress; }
    float degreeAngle() const override { return m_DegreeAngle; }
    /// The pulse's scale now.
    float scale() const { return m_Scale; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float m_TimeSpeed = 2;
    float m_DegreeAngle = 39;
    float m_Scale = kSmallest;
    SweepClock m_Clock;
    Engine::Tween m_ScaleTween;
};

}  // namespace Kelvo
