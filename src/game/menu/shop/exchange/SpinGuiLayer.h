#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/liveops/exchange/SpinSector.h"
#include "game/menu/shop/exchange/SectorArrow.h"

namespace Engine {
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ExchangeManager;
class SpinArrowSetter;
class SpinSectorGui;

/// The spin wheel: ten sectors rented once and laid out for the next spin, turning at full speed while a spin is
/// in flight, then slowing down to stop with the middle of a sector worth the prize under the pointer.
class SpinGuiLayer : public Engine::Component {
public:
    static void Describe(Engine::Type<SpinGuiLayer>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<ExchangeManager>> exchangeManager);

    static constexpr float FULL_CIRCLE = 360;

    void FirstInitialize();
    void Initialize();
    void SetAngle(float angle);
    float currentAngle() const { return m_CurrentAngle; }
    std::vector<SectorArrow> GetLimits() const;
    void StartSpin(float speed);
    /// Ends when the wheel has stopped on the prize, or at once when the token is cancelled or the wheel hidden.
    Engine::Task<> StopSpinAsync(int reward, float minimumFullSpeedTime, float stopAnimationTime, float speed,
                                 Engine::CancellationToken token);
    void SetEndState(int reward);
    /// A sector worth the reward, searched from a random one on; after twelve looks, where the search ended.
    int GetSectorNumber(int reward) const;
    bool isTurning() const { return m_Motion != Motion::None; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Motion { None, FullSpeed, SlowingDown };

    void StopAnimation() { m_Motion = Motion::None; }
    bool Ended(const Engine::CancellationToken& token) const;

    Engine::Ref<Engine::RectTransform> m_Middle;
    Engine::Ref<SpinArrowSetter> m_SpinArrowSetter;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<ExchangeManager> m_ExchangeManager;

    std::vector<Engine::Ref<SpinSectorGui>> m_Sectors;
    std::vector<SpinSector> m_Data;
    std::vector<SectorArrow> m_Limits;
    float m_CurrentAngle = 0;
    float m_StartTime = 0;
    Motion m_Motion = Motion::None;
    float m_Speed = 360;
    float m_SlowFrom = 0, m_SlowTo = 0, m_SlowDuration = 0, m_SlowElapsed = 0;
};

}  // namespace Kelvo
