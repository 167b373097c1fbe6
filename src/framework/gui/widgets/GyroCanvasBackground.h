#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// Moves a background with the device's tilt, easing a share of the way each frame and staying within a
/// maximum offset of where it started.
class GyroCanvasBackground : public Engine::Component {
public:
    static void Describe(Engine::Type<GyroCanvasBackground>& type) {
        type.Name("Tarnwick::Core::GyroCanvasBackground")
            .Base<Engine::Component>()
            .Field("speed", &GyroCanvasBackground::m_Speed)
            .Field("maxOffset", &GyroCanvasBackground::m_MaxOffset)
            .Field("frontTiltCompensation", &GyroCanvasBackground::m_FrontTiltCompensation);
    }
    static constexpr float m_LerpFactor = 0.4f;

    Engine::Vector2 maxOffset() const { return m_MaxOffset; }
    void SetMaxOffset(Engine::Vector2 offset) { m_MaxOffset = offset; }

private:
    void Start() override;
    void Update() override;
    Engine::Vector3 Reading() const;

    float m_Speed = 120;
    Engine::Vector2 m_MaxOffset{40, 40};
    float m_FrontTiltCompensation = 30;
    Engine::Vector3 m_DefaultAcceleration{0, 0, 0};
    Engine::Vector2 m_MaxAnchorPosition{0, 0};
    Engine::Vector2 m_MinAnchorPosition{0, 0};
    Engine::Vector2 m_DefaultAnchorPosition{0, 0};
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    bool m_IsGyroEnabled = false;
};

}  // namespace Tarnwick::Core
