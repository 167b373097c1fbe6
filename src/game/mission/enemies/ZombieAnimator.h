#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/OffMeshLinkState.h"

namespace Engine {
class SceneAnimator;
}

namespace Kelvo {

class Zombie;

/// The enemy's side of its skin's animator: it turns walking, swings, hits, stuns and crawling into the
/// controller's parameters, and the clips' events into the enemy's events. It sits beside the skin's animator,
/// so the clips' events reach it by name.
class ZombieAnimator : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieAnimator>& type);

    /// Readies the animator for a new life: no swing, stun or crawl, the swing stretched to the kind's duration.
    void Reset(const Engine::Ref<Zombie>& zombie, float attackDuration);
    /// The ground speed in metres a second.
    void SetMoveSpeed(float speed);
    /// Starts a swing; `onAttackEnded` runs once when it is over, or when the swing is cut short.
    void Attack(bool stopMove, std::function<void()> onAttackEnded);
    /// Flinches at a hit; returns the name of the hit zone nearest to the point, or "" without zones.
    std::string Hit(const Engine::Vector3& hitPosition);
    /// The flinch for a zone's area; a burst of hits makes it a hard one. Returns the "HitValue" played, or a
    /// negative number when the enemy is still reeling from a hard hit and plays none.
    float Hit(float value);
    void Stun(bool stunned, float cycleOffset);
    void Crawl();
    void StopCrawling();
    /// The take-off of a drop (or of the far side of a fence) and of a climb, by the height to cover.
    void JumpOff(OffMeshLinkState state, float height);
    void JumpOn(OffMeshLinkState state, float height);
    void FinishJump();
    /// The "JumpValue" that picks the clip for each.
    static float JumpOffValue(OffMeshLinkState state, float height, float random);
    static float JumpOnValue(OffMeshLinkState state, float height);
    void Levitate();
    void StopLevitate();
    bool isLevitating() const { return m_IsLevitating; }
    void RefreshShield(bool refreshing);
    /// The warp's direction, forward and to the right.
    void Teleport(float forward, float right);
    /// Holds or releases the pose where it stands.
    void Freeze(bool freeze);
    bool isAttacking() const { return static_cast<bool>(m_OnAttackEnded); }
    bool isTryingToCrawl() const { return m_Crawling; }
    /// The bone names that a hit is told apart by, from the model.
    const std::vector<std::string>& hitZones() const { return m_HitZones; }

    /// The swing's damage frame.
    Engine::Event<> AttackDamageFramePlayed;
    /// A jump clip's take-off.
    Engine::Event<> Jumped;

    // Clip events.
    void DealDamage();
    void AttackEnd();
    void Jump() { Jumped.Raise(); }
    void Fall() {}
    /// Footfalls are counted by the distance walked, not by the clip.
    void Step() {}

private:
    Engine::Ref<Engine::SceneAnimator> sceneAnimator() const;
    void EndAttack();

    /// Nearest wins, ties keep the earlier one; the head flinches at area 0, the rest of the body at 1.01.
    std::vector<std::string> m_HitZones{"Head", "Hip", "Arm_L", "Arm_R", "Spine_03"};
    float m_HitHardAfter = 0.5f;
    int m_HardHitsLimit = 3;
    float m_LastHardHit = -1e9f;
    /// Kept across lives of the skin, like the last hard hit.
    std::vector<float> m_HitTimes;
    float m_AttackClipLength = 1.1f;
    std::function<void()> m_OnAttackEnded;
    bool m_Crawling = false;
    bool m_Frozen = false;
    bool m_Stunned = false;
    bool m_IsLevitating = false;
};

}  // namespace Kelvo
