#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/liveops/exchange/SpinSector.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One sector of the spin wheel: a radially filled wedge in its rarity's colour, turned to its place on the wheel,
/// with its amount along its middle. It knows the wheel rotations that put its start, middle and end under the
/// pointer.
class SpinSectorGui : public Engine::Component {
public:
    static void Describe(Engine::Type<SpinSectorGui>& type);

    static constexpr float FULL_CIRCLE_DEGREES = 360;
    static constexpr float QUARTER_CIRCLE_DEGREES = 90;

    /// `previousPercent`: the shares of the sectors before it; `commonNumber`: its number on the wheel, from 1.
    void Initialize(const SpinSector& sector, float previousPercent, int commonNumber);

    /// Turns the amount so that it never reads upside down while the wheel stands at `wheelAngle`.
    void FaceUp(float wheelAngle);

    float starSectorAngle() const { return m_StartAngle; }
    float middleSectorAngle() const { return m_MiddleAngle; }
    float endSectorAngle() const { return m_EndAngle; }

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Background;
    /// The text's holder, pivoting on the wheel's centre; the text in it runs out along the radius.
    Engine::Ref<Engine::RectTransform> m_TextPivot;
    Engine::Ref<Engine::Text> m_Text;

    float m_StartAngle = 0;
    float m_MiddleAngle = 0;
    float m_EndAngle = 0;
};

}  // namespace Kelvo
