#pragma once
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "game/mission/camera/effects/EndGameEffectBase.h"

namespace Kelvo {

class TimeScaler;

/// The player's death: the weapon drops from the hands, the view is punched and then falls to the ground beside
/// the player, never with the head inside a wall or the floor.
class DieAndFallCamera : public EndGameEffectBase, public IInGameEffect {
public:
    static constexpr float HeadSpaceRadius = 0.35f;
    /// The walls and the ground the head stops at.
    static constexpr uint32_t kObstacleMask = 257;

    static void Describe(Engine::Type<DieAndFallCamera>& type);
    void Construct(Engine::Ref<TimeScaler> timeScaler) { m_TimeScaler = std::move(timeScaler); }

    bool isPlaying() const override { return m_IsPlaying; }
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS

    /// Where the head comes to rest when it falls from `start`: beside the player, before any wall and on the floor.
    Engine::Vector3 FallEnd(const Engine::Vector3& start) const;

private:
    void OnDestroy() override;
    Engine::Task<> Fall();
    void DropWeapon();
    void PunchView(float duration);

    Engine::Ref<TimeScaler> m_TimeScaler;
    bool m_IsPlaying = false;
    bool m_Started = false;
};

}  // namespace Kelvo
