#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// One crosshair drawing: arms on rays from the centre that spread with each shot and creep back at a steady speed.
class FakeCrosshairGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<FakeCrosshairGuiRecord>& type);

    void SetCrosshairColor(const Engine::Color& color);
    /// Shrinks the spread by the frame's game time and places the arms.
    void UpdateCrosshair();
    /// Shrinks the spread as if the given seconds had passed; the arms stay.
    void DecreaseCrosshair(float bySeconds);
    /// Widens the spread by one shot, past the maximum until the next frame.
    void IncreaseCrosshair() { m_CurrentCircleSize += m_Increase; }
    void UpdateGui() { UpdatePositionsClassic(); }
    void UpdatePositionsClassic();
    float currentCircleSize() const { return m_CurrentCircleSize; }

private:
    void Awake() override;
    void Shrink(float seconds);

    std::vector<Engine::Ref<Engine::RectTransform>> m_Parts;
    std::vector<Engine::Ref<Engine::Image>> m_ImageParts;
    float m_MinCircleSize = 20;
    float m_MaxCircleSize = 40;
    float m_Increase = 1;
    float m_DecreasePerSecond = 1;
    float m_CurrentCircleSize = 20;
};

}  // namespace Kelvo
