#pragma once
#include <list>
#include <memory>

#include "engine/tasks/Completion.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/hud/InGameEffect.h"

namespace Kelvo {

/// Plays the mission's cinematic effects one after the other, in the order they were queued; the next starts once
/// the one before has reported its end.
class EffectAndAnimationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<EffectAndAnimationManager>& type) {
        type.Name("Kelvo::EffectAndAnimationManager").Base<Tarnwick::Core::GameManager>();
    }
    ~EffectAndAnimationManager() override;

    /// Appends the effect; it starts at once when none plays.
    void QueueEffect(Engine::Ref<IInGameEffect> effect);
    /// Stops the effect when it plays (the queue moves on at its end), or takes it out of the queue.
    void StopAndCancelEffect(const Engine::Ref<IInGameEffect>& effect);
    void StopAndCancelAllEffects();
    /// Ends when the active effect has ended; at once when none plays.
    Engine::Task<> WaitForActiveEffectAsync();

    const Engine::Ref<IInGameEffect>& activeEffect() const { return m_Active; }
    bool isPlayingAnEffect() const { return m_Active || !m_Queue.empty(); }
    /// The active effect and the queued ones.
    size_t effectCount() const { return (m_Active ? 1 : 0) + m_Queue.size(); }

private:
    /// Marks the end of one started effect; the mark is read once a frame.
    struct Watch {
        bool finished = false;
        Engine::Ref<IInGameEffect> effect;
    };

    void Update() override;
    void StartNext();
    void Unwatch();

    Engine::Ref<IInGameEffect> m_Active;
    std::list<Engine::Ref<IInGameEffect>> m_Queue;
    std::shared_ptr<Watch> m_Watch;
    std::vector<Engine::Completion<>> m_Waiting;
};

}  // namespace Kelvo
