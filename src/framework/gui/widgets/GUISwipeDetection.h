#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// Turns a finger's stroke that begins inside its rectangle into swipe events for paged screens. Only the first
/// touch of a frame counts, and a stroke ends only when the finger that began it lifts.
class GUISwipeDetection : public Engine::Component {
public:
    static void Describe(Engine::Type<GUISwipeDetection>& type) {
        type.Name("Tarnwick::Core::GUISwipeDetection")
            .Base<Engine::Component>()
            .Field("minDistance", &GUISwipeDetection::m_MinDistance)
            .Field("maxTime", &GUISwipeDetection::m_MaxTime);
    }

    /// A swipe: longer than the minimum distance and quicker than the maximum time. Carries the stroke.
    Engine::Event<Engine::Vector2> OnSwipeEnd;
    /// Every stroke, with its duration.
    Engine::Event<Engine::Vector2, float> OnSwipeEndCustom;
    /// Every stroke's end position, length and duration.
    Engine::Event<Engine::Vector2, float, float> OnSwipeEndInfo;

    void SetLimits(float minDistance, float maxTime) {
        m_MinDistance = minDistance;
        m_MaxTime = maxTime;
    }

private:
    void Start() override;
    void Update() override;
    void CheckStroke();

    float m_MinDistance = 40;
    float m_MaxTime = 1;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Vector2 m_FingerDown{0, 0};
    Engine::Vector2 m_FingerUp{0, 0};
    float m_StartTime = 0;
    float m_EndTime = 0;
    int m_FingerId = 0;
};

}  // namespace Tarnwick::Core
