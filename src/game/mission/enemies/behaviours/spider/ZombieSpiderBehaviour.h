#pragma once
#include "engine/core/Math.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/enemies/behaviours/SelfDestruction.h"

namespace Engine {
class Transform;
struct Collision;
}  // namespace Engine

namespace Kelvo {

class CollisionTrigger;
class DamageExplosion;
class ParticlesSystem;
class PlayerController;
class Ragdoll;
class ZombieSpiderAnimator;

/// The spider's tuning: its fuse, its two blasts, and the leap at the player's face.
class ZombieSpiderBehaviourSetup : public BehaviourSetup, public SelfDestruction {
public:
    static void Describe(Engine::Type<ZombieSpiderBehaviourSetup>& type);
    float minExplodeTime = 1;
    float maxExplodeTime = 2;
    /// A leap starts only nearer than this to the target point...
    float minimumJumpDist = 6;
    /// ...and farther than this.
    float maximumJumpDist = 4;
    float rotationTime = 0.4f;
    float jumpTime = 0.6f;
    float stunTime = 1.5f;
    float delayBetweenJumps = 1.5f;
    bool disableJump = false;
};

/// A small exploding enemy that walks in like a walker. Within reach it stops, shakes, blinks red and blows itself
/// up; on the way, between 4 and 6 m from its point, it may leap onto the player's face, cling there and stun, then
/// jump down and walk on, never to leap again. Killed, its body explodes where it first strikes something.
class ZombieSpiderBehaviour : public BehaviourBaseOf<ZombieSpiderBehaviourSetup> {
public:
    enum class ZombieSpiderState : int32_t { Moving = 0, Jumping = 1, OnFace = 2 };

    static void Describe(Engine::Type<ZombieSpiderBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles);
    ~ZombieSpiderBehaviour() override;

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Update() override;
    void Deactivate() override;

    ZombieSpiderState spiderState() const { return m_ZombieSpiderState; }
    bool wasOnFace() const { return m_WasOnFace; }
    bool isAbleToJump() const;
    const Engine::Ref<DamageExplosion>& explosive() const { return m_Explosive; }
    void Explode(bool suicide, Engine::Vector3 position);

    static constexpr const char* kPrepareForJump = "PrepareForJump";
    static constexpr const char* kStunAndJumpOff = "StunAndJumpOff";
    static constexpr const char* kPrepareToExplode = "PrepareToExplode";

protected:
    void OnZombieDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage) override;

private:
    Engine::Task<> PrepareForJump();
    Engine::Task<> StunAndJumpOff();
    Engine::Task<> PrepareToExplode();
    /// Moves the skin in an arc to the goal and turns it to the angles; world or local coordinates.
    Engine::Task<> JumpSkin(Engine::Vector3 goal, Engine::Vector3 angles, bool local);
    void Moving(bool moving);
    void HandBackSkin();
    void ReleaseFaceHugger();
    void OnRagdollCollision(const Engine::Collision& collision);
    void UnsubscribeCollision();

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ZombieSpiderAnimator> m_ZombieSpiderAnimator;
    Engine::Weak<CollisionTrigger> m_CollisionTrigger;
    Engine::Ref<ParticlesSystem> m_Particles;
    Engine::Ref<DamageExplosion> m_Explosive;
    Engine::Ref<Ragdoll> m_Ragdoll;
    Engine::Weak<Engine::Transform> m_SkinParrent;
    ZombieSpiderState m_ZombieSpiderState = ZombieSpiderState::Moving;
    bool m_WasOnFace = false;
    /// This spider set the player's face-hugger flag and no timer has taken it over yet.
    bool m_HoldsFaceHugger = false;
};

}  // namespace Kelvo
