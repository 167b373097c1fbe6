/*
 * Aims and places a camera around a killed enemy or a fixed point, for derived effects that move
 * it frame by frame. The geometry starts from lookAtPoint, which measures the enemy's colliders
 * afresh at each call and so follows a falling body. m_CameraDistance, m_StartLookPoint and the
 * two rotations must be set before GetPositionOnPath gives a useful place; IsTargetVisible then
 * tells whether to accept it, and GetCameraPosition corrects it for walls. No clock is kept here:
 * progress comes from the caller.
 */
#include "game/mission/camera/effects/KillCameraBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/utilities/VectorEx.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"

namespace Kelvo {

void KillCameraBase::Describe(Engine::Type<KillCameraBase>& type) {
    type.Name("Kelvo::KillCameraBase")
        .Base<CameraEffectBase>()
        .Interface<ILastKillEffect>()
        .Field("m_DistanceIncreaseStart", &KillCameraBase::m_DistanceIncreaseStart)
        .Field("m_DistanceIncreaseFinish", &KillCameraBase::m_DistanceIncreaseFinish)
        .Field("m_MaxDistance", &KillCameraBase::m_MaxDistance);
}

void KillCameraBase::SetTarget(Engine::Ref<Zombie> enemy) {
    Engine::Log::Debug("Set target ");
    // The ragdoll's bodies are read every drawn frame, so the body moves smoothly in slow motion as it is.
    m_Target = std::move(enemy);
}

void KillCameraBase::SetTarget(Engine::Vector3 position, float additionalDistance) {
    // Dropping the enemy makes lookAtPoint fall back to the stored point; a leftover enemy would
    // win over it.
    m_Target = {};
    m_TargetPosition = position;
    if (m_CameraParent) m_CameraParent->SetPosition(position);
    m_CameraDistance = additionalDistance;
}

Engine::Bounds KillCameraBase::VisualBounds(const Zombie& enemy) {
    Engine::Bounds all = Engine::Bounds::Empty();
    if (auto body = enemy.skin())
        for (const auto& part : body->destroyableParts()) {
            if (!part || !part->collider()) continue;
            if (all.IsEmpty())
                all = part->collider()->bounds();
            else
                all.Encapsulate(part->collider()->bounds());
        }
    // Without a collider the box runs from the enemy's origin up to 1.8 and is 0.6 wide, as
    // extents are half sizes.
    if (all.IsEmpty())
        all = {enemy.transform().position() + Engine::Vector3(0, 0.9f, 0), Engine::Vector3(0.3f, 0.9f, 0.3f)};
    return all;
}

Engine::Vector3 KillCameraBase::lookAtPoint() const {
    return m_Target ? VisualBounds(*m_Target).center : m_TargetPosition;
}

float KillCameraBase::GetCameraDistance(float progress) const {
    return m_CameraDistance +
           std::lerp(m_DistanceIncreaseStart, m_DistanceIncreaseFinish, std::clamp(progress, 0.0f, 1.0f));
}

Engine::Vector3 KillCameraBase::GetPositionOnPath(float progress) const {
    const Engine::Quaternion r =
        Engine::Quaternions::Slerp(m_RotationStart, m_RotationFinish, std::clamp(progress, 0.0f, 1.0f));
    // The arc's centre follows the target by at most m_MaxDistance: with 2, a body thrown 5 units
    // away shifts it by only 2.
    const Engine::Vector3 d =
        Tarnwick::Core::VectorEx::ClampMagnitude(lookAtPoint() - m_StartLookPoint, 0, m_MaxDistance);
    return m_StartLookPoint + d + (r * Engine::Vector3(0, 0, -1)) * GetCameraDistance(progress);
}

bool KillCameraBase::IsTargetVisible(const Engine::Vector3& position) const {
    const Engine::Vector3 from = lookAtPoint();
    const Engine::Vector3 way = position - from;
    const float distance = glm::length(way);
    // A position on the target itself has no direction to divide out, so it counts as visible.
    if (distance < 1e-5f) return true;
    return !Engine::Physics::Raycast(from, way / distance, distance, kObstacleMask);
}

Engine::Vector3 KillCameraBase::GetCameraPosition(const Engine::Vector3& position) const {
    const Engine::Vector3 from = lookAtPoint();
    const Engine::Vector3 way = position - from;
    const float distance = glm::length(way);
    if (distance < 1e-5f) return position;
    const Engine::Vector3 direction = way / distance;
    auto hits = Engine::Physics::RaycastAll(from, direction, distance, kObstacleMask);
    if (hits.empty()) return position;
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // The ray starts at the target, so the last hit after sorting is the one nearest to the wanted
    // position.
    const Engine::PhysicsHit& farthest = hits.back();
    const float back = glm::length(position - farthest.point);
    // The position is corrected only when the stretch back to that hit is clear; otherwise it is
    // returned unchanged.
    if (Engine::Physics::Raycast(position, -direction, back, kObstacleMask)) return position;
    return farthest.point - 0.1f * direction + 0.1f * farthest.normal;
}

float KillCameraBase::FramingDistance() const {
    if (!m_Target) return m_CameraDistance;
    const Engine::Vector3 e = VisualBounds(*m_Target).extents;
    const float fov = m_Cam ? m_Cam->fieldOfView() : m_StartFOV;
    const float aspect = m_Cam ? std::max(m_Cam->aspect(), 0.01f) : 9.0f / 16.0f;
    const float t = std::tan(Engine::Mathf::Deg2Rad * fov / 2);
    return std::max(e.y / t, e.x / aspect / t);
}

}  // namespace Kelvo
