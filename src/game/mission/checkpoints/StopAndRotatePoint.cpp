/*
 * Halts the mover, and for a player runs a turn towards the threat and back around the fight. The
 * base class watches the targets, but its finishing hook is overridden to do nothing, so the Turn
 * routine polls allTargetsAreDestroyed and leaves the list itself. Body and view are turned by two
 * parallel tweens with separate angles, both updated late.
 */
#include "game/mission/checkpoints/StopAndRotatePoint.h"

#include <cmath>

#include "engine/core/Vectors.h"
#include "engine/tasks/Wait.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

using Engine::Ref;
using Engine::Vector3;

KELVO_REGISTER(StopAndRotatePoint);

namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so a negative rest needs a full turn added: -90 becomes
    // 270, and 450 becomes 90.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

Vector3 Wrap360(const Vector3& angles) { return {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)}; }

}  // namespace

void StopAndRotatePoint::OnTriggered() {
    KillTargetsCheckPoint::OnTriggered();
    if (auto blocks = restrictions()) blocks->BlockOnCheckpoint(Ref<CheckPointBase>(this));
    Ref<IMoveOnPath> movable = mover();
    if (Ref<IPathBasedMover> path = movable ? movable->pathMovement() : nullptr) path->StopMoving();
    StartRoutine(Turn(movable ? movable.As<PlayerController>() : nullptr));
}

Engine::Task<> StopAndRotatePoint::Turn(Ref<PlayerController> player) {
    // Only the player turns; another mover stays held here.
    if (!player) co_return;
    // Waits until the mover really stands, so that the angles saved next are those to return to
    // after the fight.
    Ref<IPathBasedMover> path = mover()->pathMovement();
    while (path && Engine::Vectors::SqrMagnitude(path->velocity()) > 0) co_await Engine::Wait::NextFrame();
    const Vector3 initial = Wrap360(player->transform().eulerAngles());
    StartTweens(*player, {initial.x, m_LookAngle, initial.z}, m_RotationDuration);
    while (!allTargetsAreDestroyed()) co_await Engine::Wait::NextFrame();
    // The fight can end before the first turn does; without this the old tweens would go on
    // writing the same angles as the new ones.
    KillTweens();
    StartTweens(*player, initial, m_ReverseRotationDuration);
    while (m_BodyTween.IsActive() && !m_BodyTween.IsComplete()) co_await Engine::Wait::NextFrame();
    SetEnabled(false);
    // The block is lifted before movement restarts, and the list is left last, so the next
    // checkpoint becomes active with the mover already released.
    if (auto blocks = restrictions()) blocks->RemoveCheckpointBlock(Ref<CheckPointBase>(this));
    if (path) path->StartMoving();
    LeaveList();
}

void StopAndRotatePoint::StartTweens(PlayerController& player, const Vector3& to, float duration) {
    const Vector3 from = Wrap360(player.transform().eulerAngles());
    m_ViewAngles = from;
    m_BodyAngles = from;
    // The view turns by what the body turns from here: counted from the initial yaw, the way back would undo its
    // own first step and leave the view where the fight was.
    m_LastAppliedYaw = from.y;
    Ref<GameCamera> camera = player.gameCamera();
    m_ViewTween = Engine::Tween::To(
                      this, [this] { return m_ViewAngles; },
                      [this, camera](const Vector3& value) {
                          m_ViewAngles = value;
                          if (!camera) return;
                          // The camera turns by what the tween turned since its last step, past its yaw limits.
                          const float yaw = Wrap360(value.y - m_LastAppliedYaw + camera->yaw() + 180.0f) - 180.0f;
                          m_LastAppliedYaw = value.y;
                          camera->angle({camera->pitch(), yaw});
                      },
                      to, duration)
                      .SetUpdate(Engine::UpdateType::Late);
    // Held weakly, so the tween does not keep the player alive and skips the body once he is gone.
    Engine::Weak<PlayerController> weak(&player);
    m_BodyTween = Engine::Tween::To(
                      this, [this] { return m_BodyAngles; },
                      [this, weak](const Vector3& value) {
                          m_BodyAngles = value;
                          if (auto body = weak.Lock()) body->transform().SetEulerAngles(value);
                      },
                      to, duration)
                      .SetUpdate(Engine::UpdateType::Late);
}

void StopAndRotatePoint::KillTweens() {
    m_ViewTween.Kill();
    m_BodyTween.Kill();
}

void StopAndRotatePoint::OnDestroy() {
    // The tween callbacks use this object, so they must stop before it goes away.
    KillTweens();
    KillTargetsCheckPoint::OnDestroy();
}

}  // namespace Kelvo
