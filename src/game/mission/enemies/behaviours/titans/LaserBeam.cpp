/*
 * Shows a beam between two glowing ends in one of two ways. UpdateLaserBeam places both ends
 * directly, while CastFromTheTop drops the glows one after the other and LateUpdate draws the line
 * between them until Finish returns the beam to its pool. Nothing here sets isCasting to true, so
 * the line follows the falling glows only once the caller has set it.
 */
#include "game/mission/enemies/behaviours/titans/LaserBeam.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "engine/world/rendering/SceneParticles.h"

namespace Kelvo {

KELVO_REGISTER(LaserBeam);
KELVO_REGISTER(LaserBeamMonstrosity);

namespace {

constexpr float kStrikeWidth = 2;
constexpr float kEndDrop = 0.4f;
constexpr float kStartDrop = 0.3f;

}  // namespace

void LaserBeam::Describe(Engine::Type<LaserBeam>& type) {
    type.Name("Kelvo::LaserBeam")
        .Base<Engine::Component>()
        .Field("laserBeam", &LaserBeam::m_LaserBeam)
        .Field("startGlow", &LaserBeam::m_StartGlow)
        .Field("endGlow", &LaserBeam::m_EndGlow);
}

void LaserBeamMonstrosity::Describe(Engine::Type<LaserBeamMonstrosity>& type) {
    type.Name("Kelvo::LaserBeamMonstrosity")
        .Base<LaserBeam>()
        .Field("electricTrails", &LaserBeamMonstrosity::m_ElectricTrails)
        .Field("electricSparks", &LaserBeamMonstrosity::m_ElectricSparks);
}

void LaserBeam::UpdateLaserBeam(Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
    if (m_LaserBeam) m_LaserBeam->SetPositions({startPosition, endPosition});
    if (m_StartGlow) m_StartGlow->transform().SetPosition(startPosition);
    if (m_EndGlow) m_EndGlow->transform().SetPosition(endPosition);
    gameObject().SetActive(true);
}

void LaserBeam::MoveVertically(Engine::Transform& glow, float height, float duration, std::function<void()> done) {
    Engine::Transform* moved = &glow;
    Engine::Tween::To(
        this, [moved] { return moved->position().y; },
        [moved](float y) {
            // The position is read anew at each step, so the tween changes the height alone and
            // leaves sideways movement intact.
            Engine::Vector3 at = moved->position();
            at.y = y;
            moved->SetPosition(at);
        },
        height, duration)
        .OnComplete(std::move(done));
}

void LaserBeam::CastFromTheTop(Engine::Vector3 endPos) {
    if (m_LaserBeam) m_LaserBeam->SetWidth(kStrikeWidth, kStrikeWidth);
    if (!m_EndGlow || !m_StartGlow) return Finish();
    // The lower end falls first, for 0.4 seconds, and the upper end follows for 0.3, so the beam
    // shoots down and then shrinks into the ground.
    MoveVertically(m_EndGlow->transform(), endPos.y, kEndDrop, [this, endPos] {
        MoveVertically(m_StartGlow->transform(), endPos.y, kStartDrop, [this] { Finish(); });
    });
}

void LaserBeam::Finish() {
    isCasting = false;
    // Without a living pool the beam is only hidden.
    if (auto owner = pool()) owner->Return(Engine::Ref<Engine::Component>(this));
    gameObject().SetActive(false);
}

void LaserBeam::LateUpdate() {
    if (!isCasting) return;
    if (m_LaserBeam && m_StartGlow && m_EndGlow)
        m_LaserBeam->SetPositions({m_StartGlow->transform().position(), m_EndGlow->transform().position()});
    // Comes after the line is set, so effects attached to the end use the same glow position.
    FollowEnds();
}

void LaserBeamMonstrosity::FollowEnds() {
    if (!endGlow()) return;
    const Engine::Vector3 end = endGlow()->transform().position();
    if (m_ElectricTrails) m_ElectricTrails->transform().SetPosition(end);
    if (m_ElectricSparks) m_ElectricSparks->transform().SetPosition(end);
}

}  // namespace Kelvo
