/*
 * Moves the main camera from its current pose to the rope and keeps it there until the effect is
 * stopped. Initialize supplies the two points, StartPlaying takes over the camera and records its
 * pose, and LateUpdate works from that pose and the start time on each frame. StopPlaying gives
 * the weapon view back and raises EffectStopped.
 */
#include "game/mission/rescue/HelicopterRescueEffect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(HelicopterRescueEffect);

void HelicopterRescueEffect::Describe(Engine::Type<HelicopterRescueEffect>& type) {
    type.Name("Kelvo::HelicopterRescueEffect")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Interface<IFadableInGameEffect>();
}

namespace {

Ref<WeaponRenderer> RendererOf(const Ref<PlayerController>& player) {
    const auto& controller = player ? player->weaponController() : Ref<WeaponController>();
    return controller ? controller->GetWeaponRenderer() : Ref<WeaponRenderer>();
}

/// The normalised linear blend of two rotations, the short way round.
Engine::Quaternion Blend(const Engine::Quaternion& from, Engine::Quaternion to, float t) {
    // A quaternion and its negative are the same rotation; with a negative dot product the sum
    // would go the long way round, or nearly cancel out.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void HelicopterRescueEffect::Initialize(Ref<Engine::Transform> grabPoint, Ref<Engine::Transform> handTransform) {
    m_GrabPoint = std::move(grabPoint);
    m_HandTransform = std::move(handTransform);
}

void HelicopterRescueEffect::AllowFadingOut() {
    // Raises BecameFadable at most once for each play, since StartPlaying clears the flag.
    if (std::exchange(m_IsReadyToFade, true)) return;
    BecameFadable.Raise();
}

void HelicopterRescueEffect::StartPlaying() {
    if (m_IsPlaying) return;
    if (!m_GrabPoint) {
        Engine::Log::Error("Mandatory parameter: grabPoint!");
        // StopPlaying does nothing unless the effect is playing, so the flag is set first;
        // listeners then get both the start and the stop.
        m_IsPlaying = true;
        EffectStarted.Raise();
        StopPlaying();
        return;
    }
    m_IsReadyToFade = false;
    m_HandAnimationStarted = false;
    m_IsPlaying = true;
    m_AnimStartTime = Engine::Time::floatTime();
    m_TimeToGrabRope = -1;
    auto renderer = RendererOf(m_PlayerController);
    if (renderer) renderer->DenyZoomChange();
    auto camera = m_PlayerController ? m_PlayerController->gameCamera() : Ref<GameCamera>();
    m_Camera = camera ? camera->GetMainCameraAndDedicate() : Ref<Engine::SceneCamera>();
    if (renderer) renderer->SetEnabled(false);
    if (m_Camera) {
        m_StartPosition = m_Camera->transform().position();
        m_StartRotation = m_Camera->transform().rotation();
    }
    EffectStarted.Raise();
}

Engine::Quaternion HelicopterRescueEffect::RopeRotation() const {
    const Engine::Quaternion heading =
        m_PlayerController ? m_PlayerController->transform().rotation() : Engine::Quaternions::identity;
    return heading * Engine::Quaternions::Euler({kLookDown, 0, 0});
}

void HelicopterRescueEffect::LateUpdate() {
    if (!m_IsPlaying || !m_Camera) return;
    const float now = Engine::Time::floatTime();
    const float e = std::clamp(now - m_AnimStartTime, 0.0f, 1.0f);
    // Eases in and out over one second: e = 0.25 gives 0.1875 - 0.03125 = 0.15625, and e = 0.5
    // gives 0.5.
    const float s = 3 * e * e - 2 * e * e * e;
    Engine::Transform& view = m_Camera->transform();
    // The turn comes before the hand is read, because the weapon hangs on this camera and the
    // hand's offset changes with it.
    view.SetRotation(Blend(m_StartRotation, RopeRotation(), s));
    // Carry the view so that the hand ends on the rope: where the grab point is, less the hand's offset from the
    // eye as it is now.
    const Engine::Vector3 grab = m_GrabPoint->position();
    const Engine::Vector3 hand = m_HandTransform ? m_HandTransform->position() : view.position();
    // Along one axis, with the start and the view at 4, the hand at 5 and the grab point at 10, s
    // = 1 gives 4 + (10 - 1 - 4) = 9, which puts the hand at 10. The grab point is read again on
    // each frame, so the view follows the rope once s stays at 1.
    view.SetPosition(m_StartPosition + std::clamp(s, 0.0f, 1.0f) * (grab - (hand - view.position()) - m_StartPosition));
    m_TimeToGrabRope = std::max(0.0f, 1 - (now - m_AnimStartTime));
    // After the first second the grab point keeps the last rotation seen before it, while its
    // position is free to go on moving.
    if (e < 1)
        m_LastGrabPointRotation = m_GrabPoint->rotation();
    else
        m_GrabPoint->SetRotation(m_LastGrabPointRotation);
    if (!m_HandAnimationStarted && now - m_AnimStartTime >= kHandGrabTime) {
        m_HandAnimationStarted = true;
        if (auto renderer = RendererOf(m_PlayerController))
            if (auto hands = renderer->GetComponentInChildren<HandsAnimator>(true)) hands->RopeGrabAndHold();
    }
}

void HelicopterRescueEffect::StopPlaying() {
    // A second stop is ignored, so EffectStopped is raised once per play.
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    if (auto renderer = RendererOf(m_PlayerController)) {
        renderer->AllowZoomChangeAndSet();
        renderer->SetEnabled(true);
    }
    if (m_PlayerController)
        if (const auto& controller = m_PlayerController->weaponController()) controller->isVisible(true);
    EffectStopped.Raise();
}

}  // namespace Kelvo
