#pragma once
#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"
#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"

namespace Kelvo {

/// A boss fight's progress: its health and armour bars, which drop at once as it is worn down, and a hit piece that
/// flashes over the part just lost. The boss's name and rule stand in the panel's caption.
class BossMissionProgressGui : public HealthAndArmorMissionProgressGuiBase<HealthBasedProgressReporter> {
public:
    static void Describe(Engine::Type<BossMissionProgressGui>& type);
    void Initialize() override;
    void AnimateBar(float val, float previousVal, float totalWidth, Engine::Image& hit, float maxVal);

protected:
    void DoUpdate() override;

private:
    void OnDestroy() override { StopHit(); }
    void StopHit();

    Engine::Ref<Engine::Image> m_HitImage;
    Engine::AnimationCurve m_AlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Tween m_HitTween;
    Engine::Tween m_HitTransformTween;
    float m_PreviousHp = 1;
    float m_PreviousArmor = 1;
};

}  // namespace Kelvo
