#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// Keeps an element turning about its z axis while enabled (loading rings, glows), on real time so that the
/// game's time scale does not stop it.
class SpinningObjectGui : public Engine::Component {
public:
    static void Describe(Engine::Type<SpinningObjectGui>& type) {
        type.Name("Tarnwick::Core::SpinningObjectGui")
            .Base<Engine::Component>()
            .Field("seconds", &SpinningObjectGui::m_Seconds)
            .Field("isClockwise", &SpinningObjectGui::m_IsClockwise);
    }

    void SetUp(float seconds, bool clockwise) {
        m_Seconds = seconds;
        m_IsClockwise = clockwise;
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::RectTransform& rectTransform();

    float m_Seconds = 1;
    bool m_IsClockwise = false;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Tween m_Tween;
    float m_Angle = 0;
};

}  // namespace Tarnwick::Core
