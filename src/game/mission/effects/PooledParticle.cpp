/*
 * Runs an effect from Play to its return to the pool. Play sets a lifetime that Update counts
 * down, and a true kill condition or a lost target cuts it short by making it negative. In the
 * same Update, End then clears what belongs to this showing and returns the instance, or destroys
 * it when it has no pool. Colour, speed and delay changes reach every particle system under the
 * object.
 */
#include "game/mission/effects/PooledParticle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/runtime/KelvoLayers.h"

namespace Kelvo {

KELVO_REGISTER(PooledParticle);

namespace {

template <class F>
void EachSystem(const Engine::GameObject& object, F&& visit) {
    for (const auto& particles : object.GetComponentsInChildren<Engine::SceneParticles>(true))
        if (particles->system()) particles->system()->ForEachSystem(visit);
}

}  // namespace

void PooledParticle::OnEnable() {
    // Recorded only at the first enabling; Update puts this scale back on each frame in which
    // scaling by distance is off.
    if (!m_DefaultScale) m_DefaultScale = transform().localScale();
    KelvoLayers::Set(gameObject(), KelvoLayers::transparentFX, true);
}

// Replaces the kill condition even with an empty one, so a condition from an earlier showing does
// not carry over. Without particles it only sets a lifetime, 2 seconds by default, and BeginPlay
// is not raised.
void PooledParticle::Play(std::optional<float> lifetime, std::function<bool()> killCondition) {
    m_KillCondition = std::move(killCondition);
    if (!m_Particles) {
        m_Lifetime = lifetime.value_or(2.0f);
        return;
    }
    if (m_HasSnap) Snap();
    if (m_StartColor.a > 0) SetStartColor(m_StartColor);
    m_Particles->Play();
    const float duration = m_Particles->system() ? m_Particles->system()->settings().main.duration : 0;
    // The extra second lets late particles finish: an effect of 3 seconds lives for 4 unless a
    // lifetime is given.
    m_Lifetime = lifetime.value_or(duration + 1);
    BeginPlay.Raise();
}

void PooledParticle::SetStartDelay(float seconds) {
    EachSystem(gameObject(), [seconds](Engine::ParticleSystem& system) { system.SetStartDelay(seconds, false); });
}

void PooledParticle::SetColor(Engine::Color color) {
    EachSystem(gameObject(), [&](Engine::ParticleSystem& system) {
        auto& over = system.settings().colorOverLifetime.color;
        auto recolour = [&](Engine::Gradient& gradient) {
            // Only the colour keys change; the gradient keeps its alpha keys, so the effect still
            // fades as authored.
            gradient.SetKeys({{color, 0}, {color, 1}}, gradient.alphaKeys());
        };
        recolour(over.gradientMin);
        recolour(over.gradientMax);
        // The given alpha is ignored: both ends take the alpha that colorMax had.
        over.colorMin = over.colorMax = Engine::Color(color.r, color.g, color.b, over.colorMax.a);
    });
}

void PooledParticle::SetStartColor(Engine::Color color) {
    EachSystem(gameObject(), [&](Engine::ParticleSystem& system) {
        system.SetStartColor(color, false);
        if (system.settings().trails.enabled)
            system.settings().trails.colorOverTrail =
                Engine::MinMaxGradient::Over(Engine::Gradient({{color, 0}, {color, 1}}, {{1, 0}, {1, 1}}));
    });
}

void PooledParticle::SetSpeed(float speed) {
    EachSystem(gameObject(), [&](Engine::ParticleSystem& system) { system.SetSimulationSpeed(speed, false); });
}

void PooledParticle::ConfigureSnap(Engine::Transform* target, Engine::Quaternion offset) {
    m_SnapTransform = Engine::Weak<Engine::Transform>(target);
    m_HasSnap = target != nullptr;
    m_Offset = offset;
}

void PooledParticle::Hide() {
    EachSystem(gameObject(), [](Engine::ParticleSystem& system) { system.Stop(false, false); });
    // Replaces whatever time was left, longer or shorter, so Update ends the effect about a second
    // later.
    m_Lifetime = 1;
}

void PooledParticle::ScaleFromToByDistance(Engine::Vector3 startScale, Engine::Vector3 finalScale,
                                           float distanceForFullScale) {
    m_IsScalingByDistance = true;
    m_StartScale = startScale;
    m_FinalScale = finalScale;
    m_DistanceForFullScale = distanceForFullScale;
    // Distance is measured from here, so the object must already be in place when this is called.
    m_SpawnPos = transform().position();
    transform().SetLocalScale(startScale);
}

void PooledParticle::Update() {
    if (m_KillCondition && m_KillCondition())
        m_Lifetime = -1;
    else
        m_Lifetime -= Engine::Time::deltaTime();
    if (m_IsScalingByDistance) {
        Engine::Vector3 moved = transform().position() - m_SpawnPos;
        moved.y = 0;
        const float full = m_DistanceForFullScale * m_DistanceForFullScale;
        // Uses squared lengths, so the scale grows with the square of the distance: 5 metres out
        // of 10 gives 25 / 100, a quarter of the way. Height is ignored, and a full distance of
        // zero gives the final scale at once.
        const float t = full > 0 ? std::min(glm::dot(moved, moved) / full, 1.0f) : 1.0f;
        transform().SetLocalScale(m_StartScale + (m_FinalScale - m_StartScale) * t);
    } else if (m_DefaultScale) {
        transform().SetLocalScale(*m_DefaultScale);
    }
    if (m_HasSnap) {
        Engine::Transform* target = m_SnapTransform.get();
        if (target && target->gameObject().activeInHierarchy())
            Snap();
        else
            m_Lifetime = -1;
    }
    if (m_Lifetime < 0) End();
}

void PooledParticle::Snap() {
    Engine::Transform* target = m_SnapTransform.get();
    if (!target) return;
    transform().SetPositionAndRotation(target->position(), target->rotation() * m_Offset);
}

void PooledParticle::End() {
    // Cleared before the return, since the next showing may be at a fixed place and would not call
    // ConfigureSnap to undo the old target.
    m_IsScalingByDistance = false;
    m_HasSnap = false;
    m_SnapTransform = {};
    if (auto own = pool()) {
        own->Return(Engine::Ref<Engine::Component>(this));
        return;
    }
    Engine::Destroy(*this);
}

}  // namespace Kelvo
