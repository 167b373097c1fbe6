/*
 * Plays the player's death as one coroutine while the time scale is forced. Fall throws the weapon
 * away, takes the view over from GameCamera, shakes it, moves it to the spot found by FallEnd and
 * then reports the end through StopPlaying. Stopping early only ends the effect for its listeners,
 * as the coroutine goes on moving the view. The time scale is put back when the component is
 * destroyed.
 */
#include "game/mission/camera/effects/DieAndFallCamera.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(DieAndFallCamera);

namespace {

/// A spin of the body by a torque impulse, as a couple of opposite pushes either side of its centre.
void AddTorqueImpulse(Engine::Rigidbody& body, const Engine::Vector3& torque) {
    const float size = glm::length(torque);
    // A torque this small has no usable axis to divide out.
    if (size < 1e-6f) return;
    const Engine::Vector3 axis = torque / size;
    Engine::Vector3 arm = glm::cross(axis, Engine::Vector3(0, 1, 0));
    // The cross product with the up axis vanishes for a vertical torque, so the X axis stands in.
    if (glm::length(arm) < 1e-3f) arm = glm::cross(axis, Engine::Vector3(1, 0, 0));
    arm = glm::normalize(arm);
    // The opposite pushes cancel as movement and leave only spin. Torque (0, 0, -1) gives arm (1,
    // 0, 0) and push (0, -1, 0); each side at half an arm adds -0.5 about Z, together the -1 asked
    // for.
    const Engine::Vector3 push = glm::cross(axis, arm) * size;
    const Engine::Vector3 centre = body.transform().position();
    body.AddForceAtPosition(push, centre + arm * 0.5f, Engine::ForceMode::Impulse);
    body.AddForceAtPosition(-push, centre - arm * 0.5f, Engine::ForceMode::Impulse);
}

}  // namespace

void DieAndFallCamera::Describe(Engine::Type<DieAndFallCamera>& type) {
    type.Name("Kelvo::DieAndFallCamera").Base<EndGameEffectBase>().Interface<IInGameEffect>();
}

void DieAndFallCamera::StartPlaying() {
    if (m_IsPlaying) return;
    // m_Started stays set after the effect stops, so OnDestroy still knows that it has to restore
    // time.
    m_IsPlaying = m_Started = true;
    if (m_TimeScaler) m_TimeScaler->ForceChangeTo(Engine::Time::timeScale(), 1.2f, 2.5f);
    StartRoutine(Fall());
    EffectStarted.Raise();
}

void DieAndFallCamera::OnDestroy() {
    // The quickened fall must not carry over into the menu that follows.
    if (!m_Started) return;
    if (m_TimeScaler) {
        m_TimeScaler->UnlockForce();
        m_TimeScaler->InstantChangeTo(1);
    }
    // Set directly as well, so that time returns to normal even without a TimeScaler.
    Engine::Time::SetTimeScale(1);
}

void DieAndFallCamera::StopPlaying() {
    // The fall runs on.
    if (!m_IsPlaying) return;
    // Fall calls this again at its end; after an early stop the guard above swallows that call, so
    // EffectStopped is raised once per start.
    m_IsPlaying = false;
    EffectStopped.Raise();
}

Engine::Vector3 DieAndFallCamera::FallEnd(const Engine::Vector3& start) const {
    const Engine::Transform& player = m_Player->transform();
    Engine::Vector3 end = player.position() + player.TransformDirection(Engine::Vector3(1.5f, 0.35f, 0));
    const Engine::Vector3 way = end - start;
    // The length is checked before it divides the way into a direction, as start and end may
    // coincide.
    const float length = glm::length(way);
    if (length > 1e-5f)
        if (auto hit = Engine::Physics::SphereCast(start, HeadSpaceRadius, way / length, std::min(length, 3.0f),
                                                   kObstacleMask))
            end = hit->point + hit->normal * HeadSpaceRadius;
    // The second sweep goes down from wherever the first ended. A head stopped by a wall 1.7 above
    // the player's position is swept down by 1.7 and, on level ground at that height, rests with
    // its centre 0.35 above it. Without a hit the end stays as it is.
    const float height = end.y - player.position().y;
    if (std::abs(height) > 0.01f)
        if (auto hit = Engine::Physics::SphereCast(end, HeadSpaceRadius, Engine::Vector3(0, -1, 0), std::abs(height),
                                                   kObstacleMask))
            end = hit->point + hit->normal * HeadSpaceRadius;
    return end;
}

Engine::Task<> DieAndFallCamera::Fall() {
    if (!m_Player || !m_Player->gameCamera()) co_return;
    auto camera = m_Player->gameCamera();
    DropWeapon();
    // Disabled so that the camera component's own updates do not compete with the pose written
    // below.
    camera->SetEnabled(false);
    Engine::Transform& view = camera->transform();
    // The pose is taken before the punch starts, so the fall is measured from the undisturbed
    // view.
    const Engine::Vector3 start = view.position();
    const Engine::Quaternion startRotation = view.localRotation();
    const Engine::Vector3 end = FallEnd(start);

    const double deathStart = Engine::Time::time();
    auto hands = AbilityAnimations::HandsOf(*m_Player);
    if (hands) hands->StartDeathAnimation();
    const float shock = HandsAnimator::deathShockPhaseDuration;
    // The punches last exactly as long as the wait that follows, which keeps them from writing to
    // the view during the fall.
    PunchView(shock);
    co_await Engine::Wait::Seconds(shock);

    const Engine::Quaternion endRotation = Engine::Quaternions::Euler({15, 15, -75});
    // Equals sqrt(9.81 * distance), so the loop lasts sqrt(distance / 9.81) seconds: about 0.39
    // for 1.5 units. The weight grows evenly with time, so the view moves at a steady pace. With
    // no distance the loop is skipped and nothing is divided by zero.
    const float endSpeed = std::sqrt(glm::length(end - start) / 9.81f) * 9.81f;
    for (float speed = 0; speed < endSpeed; speed += Engine::Time::deltaTime() * 9.81f) {
        const float w = std::min(speed / endSpeed, 1.0f);
        view.SetLocalRotation(Engine::Quaternions::Slerp(startRotation, endRotation, w));
        view.SetPosition(glm::mix(start, end, w));
        co_await Engine::Wait::NextFrame();
    }
    // Waits out what remains of the hands' death animation plus 0.3 s, counted from the moment it
    // began; a long fall may leave nothing to wait for.
    const double left = deathStart + HandsAnimator::deathEffectiveDuration - Engine::Time::time() + 0.3;
    if (left > 0) co_await Engine::Wait::Seconds(left);
    StopPlaying();
}

void DieAndFallCamera::DropWeapon() {
    const auto& controller = m_Player->weaponController();
    if (!controller) return;
    if (auto weapon = controller->playerWeapon()) {
        Engine::Transform* held = &weapon->transform();
        Engine::Tween::To(
            weapon.get(), [held] { return held->localEulerAngles(); },
            [held](Engine::Vector3 euler) { held->SetLocalEulerAngles(euler); }, Engine::Vector3(15, -25, 2.5f), 0.2f);
    }
    auto renderer = controller->GetWeaponRenderer();
    if (renderer) renderer->SetEnabled(false);
    controller->ResetToIdleState();
    controller->SetEnabled(false);
    const auto& model = renderer ? renderer->weaponModel() : Engine::Ref<Engine::GameObject>();
    auto body = model ? model->GetComponent<Engine::Rigidbody>() : Engine::Ref<Engine::Rigidbody>();
    if (!body) return;
    if (auto collider = model->GetComponent<Engine::Collider>()) collider->SetEnabled(true);
    model->transform().SetParent(nullptr, true);
    // A kinematic body ignores forces, so this has to come before the impulses.
    body->SetKinematic(false);
    const Engine::Vector3 throwDirection =
        m_Player->gameCamera()->transform().TransformDirection(glm::normalize(Engine::Vector3(2.6f, 4, 0.3f)));
    // The direction has length 1, so the impulse is 13 in all: roughly 7.1 right, 10.9 up and 0.8
    // forward as the camera sees it.
    body->AddForce(throwDirection * 13.0f, Engine::ForceMode::Impulse);
    auto& random = Engine::Random::Shared();
    AddTorqueImpulse(*body, model->transform().TransformDirection(
                                Engine::Vector3(random.Range(-0.2f, 0.2f), random.Range(-0.2f, 0.2f), -1)));
    KelvoLayers::Set(*model, 0, true);
}

void DieAndFallCamera::PunchView(float duration) {
    Engine::Transform* view = &m_Player->gameCamera()->transform();
    // Local position is measured in the parent's space, so the push is turned by the view's
    // rotation to go sideways as the player sees it.
    const Engine::Vector3 push = view->localRotation() * Engine::Vector3(0.36f, -0.12f, 0);
    Engine::Tween::Punch(
        this, [view] { return view->localPosition(); }, [view](Engine::Vector3 at) { view->SetLocalPosition(at); },
        push, duration, 3, 0.8f);
    Engine::Tween::PunchRotation(
        this, [view] { return view->localRotation(); },
        [view](Engine::Quaternion turn) { view->SetLocalRotation(turn); }, Engine::Vector3(0, -3, 8), duration, 3,
        0.5f);
}

}  // namespace Kelvo
