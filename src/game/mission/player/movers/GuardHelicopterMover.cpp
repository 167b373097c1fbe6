/*
 * Carries the player on a pivot along a Bezier path and adjusts the speed to what the escorted
 * target is doing. Construct creates the pivot and the path follower and looks up the settings.
 * SnapToFirstPoint gives the follower its path and pivot, so it has to run before StartMoving,
 * which only resumes. Update moves nothing itself: it writes the follower's speed.
 */
#include "game/mission/player/movers/GuardHelicopterMover.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(GuardHelicopterSettings);
KELVO_REGISTER(GuardHelicopterMover);

const Engine::TypeInfo* GuardHelicopterMover::requiredComponent() const {
    return &Engine::TypeOf<GuardHelicopterSettings>();
}

void GuardHelicopterMover::Construct() {
    auto parent = Engine::GameObject::Create("Helicopter Parent", &transform());
    m_HeliParent = Engine::Ref<Engine::Transform>(&parent->transform());
    // The helicopter keeps its own pace; the player's motion no longer sets it.
    if (auto motion = m_PlayerController->playerMotion()) motion->SetEnabled(false);
    PlacePlayer();
    m_BezierPathFollow = gameObject().AddComponent<BezierPathFollow>();
    m_Settings = missionSetting() ? missionSetting()->GetComponent<GuardHelicopterSettings>() : nullptr;
    // Missing settings end up here too; the mover still exists, but Update returns early and
    // maximumSpeed reads 0.
    if (!m_Settings || !m_Settings->helicopterPath)
        Engine::Log::Error("Guard Helicopter doesn't have a path to move on.");
}

void GuardHelicopterMover::PlacePlayer() {
    Engine::Transform& player = m_PlayerController->transform();
    player.SetParent(m_HeliParent.get(), false);
    player.SetLocalPosition({0, 0, 0});
    // The player sits a quarter turn from the pivot's heading: with the pivot at yaw 90, the
    // player faces yaw 0.
    player.SetLocalRotation(Engine::Quaternions::AngleAxis(-90, {0, 1, 0}));
}

void GuardHelicopterMover::SnapToFirstPoint() {
    PlacePlayer();
    m_BezierPathFollow->objectToMove = m_HeliParent;
    if (m_Settings) {
        m_BezierPathFollow->pathSupplier(m_Settings->helicopterPath);
        m_BezierPathFollow->speed = m_Settings->maximumSpeed;
    }
    // A zero step between start and stop puts the pivot on the path without leaving it travelling.
    // m_IsMoving is untouched, so a later StartMoving still resumes.
    m_BezierPathFollow->StartMoving();
    m_BezierPathFollow->DoMove(0);
    m_BezierPathFollow->StopMoving();
}

void GuardHelicopterMover::StartMoving() {
    if (std::exchange(m_IsMoving, true)) return;
    PlacePlayer();
    m_BezierPathFollow->ResumeMoving();
}

void GuardHelicopterMover::StopMoving() {
    if (!std::exchange(m_IsMoving, false)) return;
    m_BezierPathFollow->StopMoving();
}

void GuardHelicopterMover::Update() {
    if (!m_IsMoving || !m_Settings) return;
    auto setting = missionSetting();
    auto target = setting && setting->attackTarget() ? setting->attackTarget()->owner().As<IMoveOnPath>() : nullptr;
    if (!target) return;
    float speed = m_Settings->maximumSpeed;
    if (auto path = target->pathMovement()) {
        const auto restrictions = target->restrictions();
        const bool held = restrictions && restrictions->HasBlockingCheckpoint(path->pathLocation());
        if (held || path->velocity() == Engine::Vector3(0, 0, 0)) speed = 0;
    }
    // The damped value is itself a speed, so its rate of change is an acceleration, capped by
    // maxAcceleration; m_Acceleration must persist between frames for the easing to stay smooth.
    // With a speed of 3 and a target that halts, the goal becomes 0 and the speed eases down
    // instead of dropping.
    m_BezierPathFollow->speed =
        Engine::Mathf::SmoothDamp(m_BezierPathFollow->speed, speed, m_Acceleration, m_Settings->smoothingTime,
                                  Engine::Time::deltaTime(), m_Settings->maxAcceleration);
}

}  // namespace Kelvo
