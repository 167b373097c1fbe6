/*
 * Shows lightning either as a jagged, flickering line between two points or as a particle strike
 * at one point, with a sound, and then hides its own object. Both strike methods switch the object
 * on and share the emitting, sound and hiding steps. For a line, the strike stores the end points
 * and Update keeps redrawing between them through Shape and BoltPoints while m_BoltShown is set.
 */
#include "game/mission/abilities/kinds/LightningStrike.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

KELVO_REGISTER(LightningStrike);

// The renderer and its material aren't listed because Awake finds them on the object itself.
void LightningStrike::Describe(Engine::Type<LightningStrike>& type) {
    type.Name("Kelvo::LightningStrike")
        .Base<Engine::Component>()
        .Field("lightningParticleSystem", &LightningStrike::m_LightningParticleSystem)
        .Field("lightningEmittingCountOnSingleStrike", &LightningStrike::m_LightningEmittingCountOnSingleStrike)
        .Field("lightningBurstParticleSystem", &LightningStrike::m_LightningBurstParticleSystem)
        .Field("lightningBurstEmittingCount", &LightningStrike::m_LightningBurstEmittingCount)
        .Field("lightningShockwaveParticleSystem", &LightningStrike::m_LightningShockwaveParticleSystem)
        .Field("lightningShockwaveEmittingCount", &LightningStrike::m_LightningShockwaveEmittingCount)
        .Field("lightningTextureTileCount", &LightningStrike::m_LightningTextureTileCount)
        .Field("lightningTextureTileXMultiplier", &LightningStrike::m_LightningTextureTileXMultiplier)
        .Field("lightningStrikeSound", &LightningStrike::m_LightningStrikeSound)
        .Field("boltKinks", &LightningStrike::m_BoltKinks)
        .Field("boltJitter", &LightningStrike::m_BoltJitter);
}

void LightningStrike::Awake() {
    m_LightningStrikeRenderer = GetComponent<Engine::SceneLineRenderer>();
    if (m_LightningStrikeRenderer) {
        // Bolt points are computed in world positions; in local space the object's own transform
        // would shift them.
        m_LightningStrikeRenderer->SetUseWorldSpace(true);
        m_LightningStrikeRenderer->SetPositions({Engine::Vector3(0), Engine::Vector3(0)});
        m_LightningMaterial = m_LightningStrikeRenderer->material();
    }
    // The object stays hidden until a strike switches it on.
    gameObject().SetActive(false);
}

void LightningStrike::OnDestroy() { m_LightningMaterial = {}; }

void LightningStrike::PerformLightningStrike(Engine::Vector3 start, Engine::Vector3 end, float strikeDuration) {
    auto& random = Engine::Random::Shared();
    // At least one tile, so the divisions below never meet zero.
    const int tiles = std::max(1, m_LightningTextureTileCount);
    const float shift = random.Range(0.0f, 10.0f);
    const int tile = random.Range(0, tiles);
    // The vector holds x scale, y scale, x offset and y offset. With 4 tiles and tile 2 the y
    // scale is 0.25 and the offset 0.5, which selects one row; a 10 m bolt with a multiplier of
    // 0.5 repeats 5 times along x.
    if (m_LightningMaterial)
        m_LightningMaterial->properties.SetVector(
            "_MainTexTilingOffset",
            {glm::distance(start, end) * m_LightningTextureTileXMultiplier, 1.0f / static_cast<float>(tiles), shift,
             static_cast<float>(tile) / static_cast<float>(tiles)});
    gameObject().SetActive(true);
    m_BoltStart = start;
    m_BoltEnd = end;
    m_BoltShown = true;
    // Shaping at once, after the ends are stored, keeps an earlier strike's line from showing
    // until the next Update.
    Shape();
    if (m_LightningStrikeRenderer) m_LightningStrikeRenderer->SetEnabled(true);
    // Only this system is moved, to each end in turn, so the burst and shockwave follow it only if
    // they sit beneath it in the scene. Without it neither is emitted.
    if (m_LightningParticleSystem) {
        m_LightningParticleSystem->transform().SetPosition(start);
        EmitEnds(m_LightningBurstEmittingCount, m_LightningShockwaveEmittingCount);
        m_LightningParticleSystem->transform().SetPosition(end);
        EmitEnds(m_LightningBurstEmittingCount, m_LightningShockwaveEmittingCount);
    }
    // A duration of zero or less starts no timer in this call.
    if (strikeDuration > 0) ScheduleDisable(strikeDuration);
    PlaySound(start);
}

void LightningStrike::PerformLightningStrike(Engine::Vector3 position) {
    gameObject().SetActive(true);
    // A bolt may still be on from an earlier strike, so both its redrawing and its renderer are
    // turned off.
    m_BoltShown = false;
    if (m_LightningStrikeRenderer) m_LightningStrikeRenderer->SetEnabled(false);
    if (m_LightningParticleSystem) {
        m_LightningParticleSystem->transform().SetPosition(position);
        m_LightningParticleSystem->Emit(m_LightningEmittingCountOnSingleStrike);
        EmitEnds(m_LightningBurstEmittingCount, m_LightningShockwaveEmittingCount);
    }
    ScheduleDisable(0.5f);
    PlaySound(position);
}

void LightningStrike::EmitEnds(int burst, int shockwave) {
    if (m_LightningBurstParticleSystem) m_LightningBurstParticleSystem->Emit(burst);
    if (m_LightningShockwaveParticleSystem) m_LightningShockwaveParticleSystem->Emit(shockwave);
}

void LightningStrike::PlaySound(Engine::Vector3 at) {
    if (m_SoundsManager && m_LightningStrikeSound) m_SoundsManager->PlayEffectOnce(at, m_LightningStrikeSound);
}

void LightningStrike::ScheduleDisable(float seconds) {
    // A later strike sets its own time; the earlier one's would cut it short.
    if (m_PendingDisable.IsRunning()) StopRoutine(m_PendingDisable);
    m_PendingDisable = StartRoutine(DisableAfter(seconds));
}

Engine::Task<> LightningStrike::DisableAfter(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    Disable();
}

void LightningStrike::Disable() {
    // Cleared so that Update doesn't redraw an old bolt when the object is next switched on.
    m_BoltShown = false;
    gameObject().SetActive(false);
}

void LightningStrike::Update() {
    if (m_BoltShown && Engine::Time::time() >= m_NextShape) Shape();
}

void LightningStrike::Shape() {
    // The next time counts from now, so a slow frame causes one redraw and no catching up.
    m_NextShape = static_cast<float>(Engine::Time::time()) + kFlickerSeconds;
    if (m_LightningStrikeRenderer)
        m_LightningStrikeRenderer->SetPositions(
            BoltPoints(m_BoltStart, m_BoltEnd, m_BoltKinks, m_BoltJitter, Engine::Random::Shared()));
}

std::vector<Engine::Vector3> LightningStrike::BoltPoints(Engine::Vector3 start, Engine::Vector3 end, int kinks,
                                                         float jitter, Engine::Random& random) {
    // The exact start and end are always in the result. A very short bolt or a kink count of zero
    // or less gives just those two, which also avoids dividing by a zero length.
    std::vector<Engine::Vector3> points{start};
    const Engine::Vector3 along = end - start;
    const float length = glm::length(along);
    if (length > 1e-4f && kinks > 0) {
        // Two directions across the bolt; a vertical bolt takes the world's x as its first.
        const Engine::Vector3 way = along / length;
        Engine::Vector3 side = glm::cross(way, Engine::Vector3(0, 1, 0));
        // The cross product vanishes for a vertical bolt and couldn't be normalized.
        side = glm::length(side) > 1e-3f ? glm::normalize(side) : Engine::Vector3(1, 0, 0);
        const Engine::Vector3 up = glm::normalize(glm::cross(side, way));
        // A kink never throws the bolt further than a fifth of its length.
        const float reach = std::min(jitter, 0.2f * length);
        for (int k = 1; k <= kinks; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(kinks + 1);
            // The sine fades the kinks towards the ends. Three kinks lie at t = 0.25, 0.5 and 0.75
            // with tapers of about 0.71, 1 and 0.71; a 10 m bolt with a jitter of 3 has a reach of
            // 2, so its middle kink moves up to 2 m along `side` and 1 m along `up`.
            const float taper = std::sin(t * glm::pi<float>());
            points.push_back(start + along * t +
                             (side * random.Range(-1.0f, 1.0f) + up * random.Range(-0.5f, 0.5f)) * (reach * taper));
        }
    }
    points.push_back(end);
    return points;
}

}  // namespace Kelvo
