#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class IItem;

/// An item's level on a badge in its grade's colour, and beside it one segment per level of the grade with the
/// reached ones lit. Initialised before an upgrade, it animates to the item's new state: the badge's number
/// changes and the new segment lights under a shrinking highlight, or a flash re-lays the bar for a new grade.
class ItemProgressGuiPart : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemProgressGuiPart>& type);

    static constexpr float kMaxWidth = 555;

    void Initialize(Engine::Ref<IItem> item);
    void HideEverything();
    /// `dur` is the time unit, `delay` the start in seconds.
    void Animate(float dur, float delay);
    void SetAnimationEndValues();

    const std::vector<Engine::Ref<Engine::Image>>& segments() const { return m_Progress; }
    float oneWidth() const { return m_OneWidth; }

private:
    void OnDestroy() override { StopTweens(); }
    void StopTweens();
    Engine::Tween Keep(Engine::Tween tween);
    void SetUpProgress(int32_t count, int32_t gradeNumber, Engine::Color color);
    void WriteLevel();
    void PrepareAnimationProgress(float positionX, Engine::Color color);
    void GrowHighlight(float delay);
    void AnimateSameGrade(float t0, float dur, Engine::Color color, int32_t reached, int32_t count);
    void AnimateNewGrade(float t0, float dur, Engine::Color color, int32_t reached, int32_t count);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_LevelBackground;
    Engine::Ref<Engine::Text> m_ItemLevel;
    Engine::Ref<Engine::Image> m_LevelBackgroundAnimation;
    Engine::Ref<Engine::RectTransform> m_GradeParent;
    std::vector<Engine::Ref<Engine::Image>> m_Progress;
    std::vector<Engine::Ref<Engine::RectTransform>> m_Separators;
    Engine::Ref<Engine::Image> m_ProgressAnimation;
    Engine::AnimationCurve m_ProgressAnimationScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_ProgressAnimationFadeCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::Image> m_Flash;

    Engine::Ref<IItem> m_Item;
    Grade m_Grade = Grade::Iron;
    Engine::RealTimeTweens m_Tweens;
    float m_OneWidth = kMaxWidth;
    float m_TweenUnit = 1.f / 60.f;
};

}  // namespace Kelvo
