#include "game/mission/camera/effects/FocusLastKillEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "game/mission/camera/effects/KillCameraBase.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"

namespace Kelvo {

KELVO_REGISTER(FocusLastKillEffect);

namespace {

Engine::Vector3 Direction(const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 d = to - from;
    const float length = glm::length(d);
    return length < 0.00001f ? Engine::Vector3(0) : d / length;
}

/// Seen from corner c, p lies within the corner's angle, edges included.
bool CheckAngleRelativity(const Engine::Vector3& p, const Engine::Vector3& a, const Engine::Vector3& b,
                          const Engine::Vector3& c) {
    const Engine::Vector3 u = Direction(c, a), v = Direction(c, b), w = Direction(c, p);
    auto k = [](float x) { return (x + 1) / 2; };
    const float corner = k(glm::dot(u, v));
    return k(glm::dot(u, w)) >= corner && k(glm::dot(v, w)) >= corner;
}

bool IsInsideTriangle(const Engine::Vector3& p, const Engine::Vector3& a, const Engine::Vector3& b,
                      const Engine::Vector3& c) {
    return CheckAngleRelativity(p, a, b, c) && CheckAngleRelativity(p, a, c, b);
}

}  // namespace

bool FocusLastKillEffect::Area::Contains(const Engine::Vector3& point) const {
    const Engine::Vector3 f = forward() * (length / 2), r = right() * (width / 2);
    const Engine::Vector3 frontRight = center + f + r, frontLeft = center + f - r;
    const Engine::Vector3 backRight = center - f + r, backLeft = center - f - r;
    Engine::Vector3 normal = glm::cross(frontRight - frontLeft, backRight - frontLeft);
    const float size = glm::length(normal);
    Engine::Vector3 p = point;
    if (size > 1e-6f) {
        normal /= size;
        p -= normal * glm::dot(point - frontLeft, normal);
    }
    return IsInsideTriangle(p, backLeft, frontLeft, frontRight) || IsInsideTriangle(p, frontRight, backRight, backLeft);
}

void FocusLastKillEffect::Describe(Engine::Type<FocusLastKillEffect>& type) {
    type.Name("Kelvo::FocusLastKillEffect")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Field("m_CameraEffectOthers", &FocusLastKillEffect::m_CameraEffectOthers)
        .Field("m_CameraEffectPlayer", &FocusLastKillEffect::m_CameraEffectPlayer)
        .Field("m_RestrictedAreas", &FocusLastKillEffect::m_RestrictedAreas)
        .Field("m_DeveloperPreview", &FocusLastKillEffect::m_DeveloperPreview);
}

void FocusLastKillEffect::Construct(Engine::Ref<ZombieSpawner> zombieSpawner,
                                    Engine::Ref<PlayerController> playerController) {
    m_ZombieSpawner = std::move(zombieSpawner);
    m_PlayerController = std::move(playerController);
    if (isActiveAndEnabled()) OnEnable();
}

void FocusLastKillEffect::OnEnable() {
    if (m_Listening || !m_ZombieSpawner || !m_PlayerController) return;
    m_Listening = true;
    Relay(true);
    m_ZombieSpawner->AlienSpawned.Add(this, &FocusLastKillEffect::OnSpawned);
    for (const auto& enemy : m_ZombieSpawner->aliens()) Watch(enemy, true);
}

void FocusLastKillEffect::OnDisable() {
    if (!m_Listening) return;
    m_Listening = false;
    Relay(false);
    // At the scene's end the spawner may be gone first.
    if (!m_ZombieSpawner) return;
    m_ZombieSpawner->AlienSpawned.Remove(this, &FocusLastKillEffect::OnSpawned);
    for (const auto& enemy : m_ZombieSpawner->aliens()) Watch(enemy, false);
}

void FocusLastKillEffect::OnSpawned(const Engine::Ref<Zombie>& enemy) { Watch(enemy, true); }

void FocusLastKillEffect::Watch(const Engine::Ref<Zombie>& enemy, bool on) {
    if (!enemy) return;
    // A pooled enemy comes back through the spawner: it is watched once.
    enemy->Killed.Remove(this, &FocusLastKillEffect::OnKilled);
    if (on) enemy->Killed.Add(this, &FocusLastKillEffect::OnKilled);
}

void FocusLastKillEffect::OnKilled(const Engine::Ref<IKillableEntity>& killed, const std::optional<DamageInfo>& hit) {
    if (auto enemy = killed.As<Zombie>()) OnKill(enemy, hit.value_or(DamageInfo{}));
}

void FocusLastKillEffect::Relay(bool on) {
    for (const auto& camera : {m_CameraEffectOthers, m_CameraEffectPlayer}) {
        if (!camera) continue;
        if (on) {
            camera->effectStarted().Add(this, &FocusLastKillEffect::RelayStarted);
            camera->effectStopped().Add(this, &FocusLastKillEffect::RelayStopped);
        } else {
            camera->effectStarted().Remove(this, &FocusLastKillEffect::RelayStarted);
            camera->effectStopped().Remove(this, &FocusLastKillEffect::RelayStopped);
        }
    }
}

void FocusLastKillEffect::Update() {
    HoldLastBody();
    if (!m_DeveloperPreview || !Engine::InputSystem::GetKeyDown(static_cast<Engine::Key>('k'))) return;
    m_PlayForNext = true;
    for (const auto& camera : {m_CameraEffectOthers, m_CameraEffectPlayer})
        if (camera) camera->returnsCameraInTheEnd(true);
}

void FocusLastKillEffect::OnKill(const Engine::Ref<Zombie>& enemy, const DamageInfo& hit) {
    if (!isActiveAndEnabled()) return;
    const auto& weapon = m_PlayerController->weaponController();
    const auto& own = weapon ? weapon->playerWeapon() : Engine::Ref<PlayerWeapon>();
    const bool byPlayer = own && hit.weapon && dynamic_cast<IWeapon*>(own.get()) == hit.weapon.get();
    m_CurrentEffect = byPlayer ? m_CameraEffectPlayer : m_CameraEffectOthers;
    if (hit.type == DamageInfo::Explosive) {
        // A blast is shown where it went off: there may be nothing left of the body to frame.
        m_LastKilledEnemy = {};
        m_FocusPosition = hit.hitPosition - hit.normal;
        m_FocusDistance = 4;
        return;
    }
    m_LastKilledEnemy = enemy;
    // Only a kill that leaves the street empty can be the one the end shows; other bodies go as they always do.
    m_HoldingBody = std::ranges::none_of(m_ZombieSpawner->aliens(), [&enemy](const Engine::Ref<Zombie>& other) {
        return other && other != enemy && other->isAlive();
    });
    // Where it fell, for when its body has gone back to the pool by the end.
    m_FocusPosition = KillCameraBase::VisualBounds(*enemy).center;
    m_FocusDistance = kBodyGoneDistance;
    if (std::exchange(m_PlayForNext, false)) StartPlaying();
}

void FocusLastKillEffect::HoldLastBody() {
    // A route's end may come long after its last kill: that body lies where it fell until a camera takes it
    // over or another kill follows, so the swing never circles the spot where it dissolved.
    if (!m_HoldingBody || !m_LastKilledEnemy || m_LastKilledEnemy->isAlive()) return;
    m_LastKilledEnemy->dieParams.time = std::max(m_LastKilledEnemy->dieParams.time, kBodyHoldSeconds);
}

bool FocusLastKillEffect::MayShow(const Engine::Vector3& point) const {
    if (m_RestrictedAreas.empty()) return true;
    for (const auto& area : m_RestrictedAreas)
        if (area.Contains(point)) return true;
    return false;
}

void FocusLastKillEffect::StartPlaying() {
    const Engine::Vector3 focus = m_LastKilledEnemy ? m_LastKilledEnemy->transform().position() : m_FocusPosition;
    // Without a recorded kill there is no camera to play; the queue must still move on.
    if (!m_CurrentEffect || !MayShow(focus)) {
        EffectStopped.Raise();
        return;
    }
    // A body that has dissolved, or lives again elsewhere, is no longer where the kill was.
    const bool bodyLies =
        m_LastKilledEnemy && !m_LastKilledEnemy->isAlive() && m_LastKilledEnemy->gameObject().activeInHierarchy();
    // From here the camera keeps the body while it shows it.
    m_HoldingBody = false;
    if (bodyLies)
        m_CurrentEffect->SetTarget(m_LastKilledEnemy);
    else
        m_CurrentEffect->SetTarget(m_FocusPosition, m_FocusDistance);
    m_CurrentEffect->StartPlaying();
}

void FocusLastKillEffect::StopPlaying() {
    if (m_CurrentEffect) m_CurrentEffect->StopPlaying();
}

bool FocusLastKillEffect::isPlaying() const { return m_CurrentEffect && m_CurrentEffect->isPlaying(); }

}  // namespace Kelvo
