#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One row of a celebration: what changed, its old value sliding aside and greying, an arrow, and the new value
/// dropping in. The player's level-up shows it as it is; the heroes' celebrations add a line of information.
class PlayerLevelUpStatGUIRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerLevelUpStatGUIRecord>& type);

    void Initialize(const std::string& statName, int oldValue, int newValue);
    void Animate(float dur, float delay);
    /// The start state of `Animate`; stops what was running.
    void HideEverything();
    void StopAnimations();
    /// The end pose of `Animate`, shown at once.
    void SetAnimationEndValues();

protected:
    void SetTexts(const std::string& statName, const std::string& oldValue, const std::string& newValue);
    const Engine::Ref<Engine::Text>& statName() const { return m_StatName; }

    void OnDestroy() override { StopAnimations(); }
    Engine::Tween Keep(Engine::Tween tween);
    void SetOldValueMaxSize(float size);

    Engine::Ref<Engine::Image> m_Border;
    Engine::AnimationCurve m_BorderPositionCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::Text> m_StatName;
    Engine::AnimationCurve m_StatNamePositionCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::Text> m_OldValue;
    Engine::AnimationCurve m_OldValuePositionCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::Image> m_Arrow;
    Engine::AnimationCurve m_ArrowPositionCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::Text> m_NewValue;
    Engine::AnimationCurve m_NewValuePositionCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::RealTimeTweens m_Tweens;
    /// The old value's settling move, started when its slide ends; kept apart so that stopping reaches it too.
    Engine::Tween m_Settle;
    /// The row shows numbers; a line of information animates only its border and text.
    bool m_WithValues = true;
};

}  // namespace Kelvo
