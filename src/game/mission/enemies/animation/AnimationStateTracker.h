#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"

namespace Engine {
class SceneAnimator;
}

namespace Kelvo {

/// The animator states that code asks about.
enum class TrackableAnimationState : int32_t {
    ZombieAttack = 0,
    ZombieEatGarbage = 1,
    ZombieRoar = 2,
    ZombieCrawl = 3
};
inline void Describe(Engine::EnumType<TrackableAnimationState>& type) {
    KELVO_ENUM_VALUES(type, TrackableAnimationState, ZombieAttack, ZombieEatGarbage, ZombieRoar, ZombieCrawl);
}

/// Marks one state (or sub-machine) of a skin's controller, so code can tell whether an attack, eating, roaring
/// or crawling is playing; its entries and exits are also raised as events.
class AnimationStateTracker : public Engine::Object {
public:
    static void Describe(Engine::Type<AnimationStateTracker>& type);

    /// Follows the animator's states from now on; a tracker follows one animator at a time.
    void Track(const Engine::Ref<Engine::SceneAnimator>& animator);
    void Untrack();

    TrackableAnimationState state() const { return m_State; }
    bool isInState() const { return m_IsInState; }
    bool isInSubMachine() const { return m_IsInSubMachine; }
    bool isPlaying() const { return m_IsInState || m_IsInSubMachine; }

    Engine::Event<> Entered;
    Engine::Event<> Exited;

    TrackableAnimationState m_State = TrackableAnimationState::ZombieAttack;
    /// The state's or machine's name, full ("Combat.Attack") or short ("Attack").
    std::string stateName;
    /// The layer it lies on; -1 for any.
    int layer = -1;

private:
    bool Matches(int changedLayer, std::string_view name) const;
    void OnEntered(int changedLayer, std::string_view name, bool isMachine);
    void OnExited(int changedLayer, std::string_view name, bool isMachine);

    Engine::Weak<Engine::SceneAnimator> m_Animator;
    bool m_IsInState = false;
    bool m_IsInSubMachine = false;
};

}  // namespace Kelvo
