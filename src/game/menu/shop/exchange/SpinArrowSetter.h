#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/shop/exchange/SectorArrow.h"

namespace Engine {
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The spin wheel's pointer: each frame it reads the wheel's rotation, lets the peg under it tilt the pointer with
/// a click, and springs back once the peg lets go.
class SpinArrowSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<SpinArrowSetter>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds);

    void Initialize(std::vector<SectorArrow> sectors);
    void SetAngle(float angle);

protected:
    void Update() override;

private:
    float TiltAt(float wheelAngle) const;

    float m_ReturnRate = 5;
    Engine::Ref<Engine::RectTransform> m_ArrowRectTransform;
    Engine::Ref<Engine::RectTransform> m_WheelSpinner;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ClickSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;

    std::vector<SectorArrow> m_Sectors;
    bool m_WasTouching = false;
    float m_PreviousAngle = 0;
    bool m_IgnoreFirstTilt = false;
};

}  // namespace Kelvo
