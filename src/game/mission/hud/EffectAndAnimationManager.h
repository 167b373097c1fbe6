#pragma once
#include <deque>

#include "engine/tasks/Completion.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/hud/InGameEffect.h"

namespace Kelvo {

/// Plays the mission's cinematic effects one after the other.
class EffectAndAnimationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<EffectAndAnimationManager>& type) {
        type.Name("Kelvo::EffectAndAnimationManager").Base<Tarnwick::Core::GameManager>();
    }
    /// Appends the effect; it starts at once when none plays.
    void QueueEffect(Engine::Ref<IInGameEffect> effect);
    const Engine::Ref<IInGameEffect>& activeEffect() const { return m_Active; }
    /// The active effect and the queued ones.
    size_t effectCount() const { return (m_Active ? 1 : 0) + m_Queue.size(); }
    /// Ends when the active effect has ended.
    Engine::Task<> WaitForActiveEffectAsync();
    void StopAndCancelAllEffects();

private:
    void Update() override;
    void StartNext();

    Engine::Ref<IInGameEffect> m_Active;
    std::deque<Engine::Ref<IInGameEffect>> m_Queue;
    std::vector<Engine::Completion<>> m_Waiting;
};

}  // namespace Kelvo
