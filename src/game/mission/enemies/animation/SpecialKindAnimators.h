#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/mission/enemies/ZombieAnimator.h"

namespace Engine {
class SceneParticles;
}

namespace Kelvo {

/// The riot elite's animator: its shield up or down, and the side step it takes as it walks sideways.
class EliteRiotAnimator : public ZombieAnimator {
public:
    static void Describe(Engine::Type<EliteRiotAnimator>& type);
    bool isShieldUp() const { return GetBool("ShieldUp"); }
    void isShieldUp(bool up) { SetBool("ShieldUp", up); }
    float sideMoveSpeed() const { return GetFloat("SideMoveSpeed"); }
    void sideMoveSpeed(float speed) { SetFloat("SideMoveSpeed", speed); }

protected:
    void UpdateAnimator() override;

private:
    float m_SideMoveSpeedDelta = 0;
};

/// The jet packer's animator: take-off and landing, the lean of its flight, and its jet's flame.
class JetPackerAnimator : public ZombieAnimator {
public:
    /// The jet's flame at a speed: how fast and how big its particles start, and how many it sends.
    struct Jet {
        float startSpeed;
        float minStartSize, maxStartSize;
        float emissionMultiplier;
    };

    static void Describe(Engine::Type<JetPackerAnimator>& type);
    static Jet JetAt(float speed, bool flying);

    void Reset(const Engine::Ref<Zombie>& zombie, float attackDuration) override;
    void TakeOff();
    void Land();
    bool isFlying() const { return m_IsFlying; }
    /// A change raises `FlyingChanged` with the new value.
    void isFlying(bool flying);

    std::vector<Engine::Ref<Engine::Transform>> weaponSpawnPoints;
    Engine::Ref<Engine::Transform> jetPack;
    Engine::Event<bool> FlyingChanged;

protected:
    void UpdateAnimator() override;

private:
    Engine::Ref<Engine::SceneParticles> particles();

    Engine::Ref<Engine::SceneParticles> m_Particles;
    bool m_IsFlying = false;
};

/// The spider titan's animator: its arrival, big hits, jumps and the strafe it walks with.
class SpiderTitanAnimator : public ZombieAnimator {
public:
    static void Describe(Engine::Type<SpiderTitanAnimator>& type);

    void Spawn() { SetTrigger("Spawn"); }
    void BigHit() { SetTrigger("Hit"); }
    void SetAnimatorSpeed(float speed);
    /// The playback speed its clips run at now; 1 without a playing animator.
    float animatorSpeed() const;
    /// A jump, over when the clip's jump frame comes.
    Engine::Task<> JumpUp();
    /// Clip event.
    void JumpUpEvent() { m_Jumped = true; }
    /// The first zone, without a flinch: a titan does not reel.
    using ZombieAnimator::Hit;
    std::string Hit(const Engine::Vector3& hitPosition) override;

    std::vector<Engine::Ref<Engine::Transform>> weaponSpawnPoints;
    /// The animator's speed that the titan's behaviour stored, to restore later.
    float defaultAnimatorSpeed = 1;

protected:
    void UpdateAnimator() override;

private:
    float m_StrafeCoefficient = 1;
    float m_DeltaStrafeSpeed = 0;
    bool m_Jumped = false;
};

/// The head boss's animator: its main bone shakes, and stands straight again each life.
class TheHeadAnimator : public ZombieAnimator {
public:
    static void Describe(Engine::Type<TheHeadAnimator>& type);
    void Reset(const Engine::Ref<Zombie>& zombie, float attackDuration) override;
    void Shake();

private:
    void Awake() override;

    Engine::Ref<Engine::Transform> m_MainBone;
    Engine::Quaternion m_Rot{1, 0, 0, 0};
};

/// The zombie spider's animator: it runs, leaps (over when the clip's take-off frame comes) and shakes, and its
/// body can move to another layer.
class ZombieSpiderAnimator : public ZombieAnimator {
public:
    static void Describe(Engine::Type<ZombieSpiderAnimator>& type);
    void Reset(const Engine::Ref<Zombie>& zombie, float attackDuration) override;
    void Shake();
    void ForceStopShake();
    void ChangeSpiderLayer(int layer);
    void SetMovingAnimation(bool isMoving) { SetBool("Moving", isMoving); }
    Engine::Task<> SetJumpAnimation();
    /// Clip event.
    void SpiderTakeOff() { m_TakeOff = true; }

    Engine::Tween shakeTween;

private:
    void Awake() override;

    Engine::Ref<Engine::Transform> m_SpiderBody;
    Engine::Ref<Engine::GameObject> m_ZombieSpider;
    Engine::Quaternion m_Rot{1, 0, 0, 0};
    bool m_TakeOff = false;
};

}  // namespace Kelvo
