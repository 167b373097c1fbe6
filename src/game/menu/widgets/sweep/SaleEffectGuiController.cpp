/*
 * Runs the sweep clock and, beside it, a tween that swings m_Scale between 0.8 and 1.2, taking 0.6
 * seconds each way.
 */
#include "game/menu/widgets/sweep/SaleEffectGuiController.h"

#include "engine/core/Time.h"

namespace Kelvo {

KELVO_REGISTER(SaleEffectGuiController);

void SaleEffectGuiController::Start() {
    m_Clock.Start(*this);
    m_Scale = kSmallest;
    m_ScaleTween =
        Engine::Tween::To(
            this, [this] { return m_Scale; }, [this](float value) { m_Scale = value; }, kLargest, kPulseSeconds)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void SaleEffectGuiController::Update() { m_Clock.Advance(Engine::Time::deltaTime(), m_TimeSpeed); }

void SaleEffectGuiController::OnDestroy() {
    // The tween's lambdas hold `this`, so it must end before the component does.
    m_ScaleTween.Kill();
    m_Clock.Forget();
}

}  // namespace Kelvo
