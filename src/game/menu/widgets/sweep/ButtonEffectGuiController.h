#pragma once
#include "game/menu/widgets/sweep/IEffectGuiController.h"

namespace Kelvo {

/// Drives the light sweeps of every button of a window, so that one band crosses them all.
class ButtonEffectGuiController : public IEffectGuiController {
public:
    static void Describe(Engine::Type<ButtonEffectGuiController>& type) {
        type.Name("Kelvo::ButtonEffectGuiController")
            .Base<IEffectGuiController>()
            .Field("m_TimeSpeed", &ButtonEffectGuiController::m_TimeSpeed)
            .Field("m_DegreeAngle", &ButtonEffectGuiController::m_DegreeAngle);
    }
    float currentProgress() const override { return m_Clock.progress; }
    float degreeAngle() const override { return m_DegreeAngle; }

private:
    void Start() override { m_Clock.Start(*this); }
    void Update() override;
    void OnDestroy() override { m_Clock.Forget(); }

    float m_TimeSpeed = 2;
    float m_DegreeAngle = 39;
    SweepClock m_Clock;
};

}  // namespace Kelvo
