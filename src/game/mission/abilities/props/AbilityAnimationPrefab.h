#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/runtime/IKelvoPooledObject.h"

namespace Kelvo {
class HandsAnimator;
class PlayerController;
}  // namespace Kelvo

namespace Kelvo::Scripts::GamePlay::SpecialAbilities {

/// An object the first-person hands hold while they use an ability. It is rented for one use, sits in the hand
/// at the attachment point's origin, and goes back to its pool once the hands' clip says it should disappear.
class AbilityAnimationPrefab : public Engine::Component, public Kelvo::IKelvoPooledObject {
public:
    static void Describe(Engine::Type<AbilityAnimationPrefab>& type) {
        type.Name("Kelvo::Scripts::GamePlay::SpecialAbilities::AbilityAnimationPrefab")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IPooledObject>()
            .Interface<Kelvo::IKelvoPooledObject>();
    }
    void Construct(Engine::Ref<Kelvo::PlayerController> playerController);

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override {}

    /// Sits at the new parent's origin, unturned.
    virtual void InitializePrefab();
    /// The same; a kind may read the parameter (the phone takes its icon's name).
    virtual void InitializePrefab(const std::string& param);
    /// Waits for the hands' signal, then hides and goes back to its pool.
    void HideAnimationPrefab();
    /// The hands' routine that holds the object. A clip cut short never raises the signal, so once that routine
    /// is over the object waits only a moment longer for it.
    void HoldDuring(Engine::Routine handsRoutine);
    /// Hides and goes back to its pool now, as on the hands' signal.
    void Release();
    /// A clip's signal may still come while the hands blend out of it; after that the object goes anyway.
    static constexpr float kHideGraceSeconds = 0.5f;

protected:
    Engine::Ref<Kelvo::HandsAnimator> handsAnimator() const;

private:
    Engine::Task<> HideAfterAnimFinished();
    bool HideSignalled();
    void ReturnToPool();

    Engine::Ref<Kelvo::PlayerController> m_PlayerController;
    Engine::Routine m_HandsRoutine;
    double m_HandsDoneAt = -1;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
};

}  // namespace Kelvo::Scripts::GamePlay::SpecialAbilities

namespace Kelvo {

using Scripts::GamePlay::SpecialAbilities::AbilityAnimationPrefab;

/// The stim pack the hands inject for a frenzy; it needs nothing of its own.
class StimPack : public AbilityAnimationPrefab {
public:
    static void Describe(Engine::Type<StimPack>& type) { type.Name("Kelvo::StimPack").Base<AbilityAnimationPrefab>(); }
};

}  // namespace Kelvo
