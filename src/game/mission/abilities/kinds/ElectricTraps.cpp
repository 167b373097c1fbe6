/*
 * Runs one rented electric trap from its laying to its return to the pool. Spawn places the
 * object, Match stretches its parts to the rectangle, and the Work routine opens detection,
 * strikes in rounds a second apart, then shuts down and hands the object back. Hits come to
 * DoDamage by two ways: the trigger's event for an arrival, and the rounds for whatever is still
 * recorded inside. m_Working gates the event, and m_LoopPlaying remembers that a looping sound
 * still has to be stopped.
 */
#include "game/mission/abilities/kinds/ElectricTraps.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/ColliderShapes.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"

namespace Kelvo {

KELVO_REGISTER(ElectricTraps);

void ElectricTraps::Describe(Engine::Type<ElectricTraps>& type) {
    type.Name("Kelvo::ElectricTraps")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Field("corners", &ElectricTraps::m_Corners)
        .Field("particles", &ElectricTraps::m_Particles)
        .Field("particlesOffset", &ElectricTraps::m_ParticlesOffset)
        .Field("boxCollider", &ElectricTraps::m_BoxCollider)
        .Field("destroyableObjectsTrigger", &ElectricTraps::m_DestroyableObjectsTrigger)
        .Field("destroySound", &ElectricTraps::m_DestroySound)
        .Field("loopSound", &ElectricTraps::m_LoopSound)
        .Field("damage", &ElectricTraps::m_Damage);
}

// The handler stays added between uses of the pooled object; OnObjectDetected then drops reports
// because m_Working is false.
void ElectricTraps::Awake() {
    if (m_DestroyableObjectsTrigger)
        m_DestroyableObjectsTrigger->ObjectDetected.Add(this, &ElectricTraps::OnObjectDetected);
}

void ElectricTraps::OnDestroy() {
    // A trap destroyed in mid-use does not reach the end of Work, so the loop has to be stopped
    // here as well.
    if (m_LoopPlaying && m_SoundsManager && m_LoopSound) m_SoundsManager->Stop(m_LoopSound);
    m_LoopPlaying = false;
}

void ElectricTraps::Spawn(Engine::Ref<IGameEntity> owner, Engine::Vector3 position, Engine::Quaternion rotation,
                          Engine::Bounds bounds, float duration, float damage) {
    // Both values belong to this use and must be in place before Work opens detection, since
    // DoDamage reads them.
    m_Owner = std::move(owner);
    m_Damage = damage;
    // Who steps in is heard in the physics of the scene the fight is in, not that of the pool.
    if (auto& fight = Engine::SceneManager::active(); gameObject().scene() != &fight) fight.AddRoot(gameObject());
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    Match(bounds);
    StartRoutine(Work(duration));
    if (m_SoundsManager && m_LoopSound) {
        m_SoundsManager->PlayEffect(position, m_LoopSound, 0, true);
        m_LoopPlaying = true;
    }
}

void ElectricTraps::Match(const Engine::Bounds& bounds) {
    const Engine::Vector3 min = bounds.min(), max = bounds.max(), size = bounds.size();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Corner 0 is (min x, min z), 1 is (min x, max z), 2 is (max x, min z) and 3 is (max
            // x, max z). A short list or an empty entry only leaves that post unmoved.
            const size_t corner = static_cast<size_t>(i * 2 + j);
            if (corner < m_Corners.size() && m_Corners[corner])
                m_Corners[corner]->SetLocalPosition({i ? max.x : min.x, 0, j ? max.z : min.z});
        }
    // Strips 0 and 1 run along x at min z and max z, strips 2 and 3 along z at min x and max x.
    // With fewer than four, none is touched.
    if (m_Particles.size() >= 4) {
        for (int k = 0; k < 2; ++k) {
            auto& strip = *m_Particles[static_cast<size_t>(k)];
            strip.SetLocalPosition(Engine::Vector3(min.x, 0, k ? max.z : min.z) + m_ParticlesOffset);
            Engine::Vector3 scale = strip.localScale();
            scale.x = size.x;
            strip.SetLocalScale(scale);
        }
        for (int k = 0; k < 2; ++k) {
            auto& strip = *m_Particles[static_cast<size_t>(2 + k)];
            strip.SetLocalPosition(Engine::Vector3(k ? max.x : min.x, 0, min.z) + m_ParticlesOffset);
            // Turned a quarter to the left, its own x runs along z.
            strip.SetLocalEulerAngles({0, -90, 0});
            // Read from an x strip scaled above, so the z strips share its y and z scale and
            // differ only in length.
            Engine::Vector3 scale = m_Particles[static_cast<size_t>(k)]->localScale();
            scale.x = size.z;
            strip.SetLocalScale(scale);
        }
    }
    if (m_BoxCollider) {
        // The box reaches 0.25 past the rectangle on each side: 3.5 by 4 becomes 4 by 4.5.
        m_BoxCollider->SetSize({size.x + 0.5f, size.y, size.z + 0.5f});
        m_BoxCollider->SetCenter(bounds.center);
    }
}

Engine::Task<> ElectricTraps::Work(float duration) {
    m_Working = true;
    if (m_DestroyableObjectsTrigger) m_DestroyableObjectsTrigger->StartDetecting();
    const double end = Engine::Time::time() + duration;
    // The clock is read only between waits, so a second once begun is finished: a duration of 2.5
    // gives three rounds and closes after about three seconds.
    while (Engine::Time::time() < end) {
        co_await Engine::Wait::Seconds(1);
        if (!m_DestroyableObjectsTrigger) continue;
        // A hit may kill, and the dead leave the trigger's record while it is walked.
        for (const auto& object : m_DestroyableObjectsTrigger->detectedObjects()) DoDamage(*object);
    }
    m_Working = false;
    if (m_DestroyableObjectsTrigger) m_DestroyableObjectsTrigger->StopDetecting();
    if (m_SoundsManager) {
        if (m_DestroySound) m_SoundsManager->PlayEffectOnce(transform().position(), m_DestroySound);
        if (m_LoopPlaying && m_LoopSound) m_SoundsManager->Stop(m_LoopSound);
    }
    m_LoopPlaying = false;
    // Returning comes last, because the pool may hand the object out again from then on.
    if (auto owner = pool()) owner->Return(Engine::Ref<Engine::Component>(this));
}

// The rounds keep the trap's clock, not the victim's: one that enters 1.9 seconds in is hit now
// and again about 0.1 seconds later.
void ElectricTraps::OnObjectDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3& /*at*/) {
    if (m_Working && object) DoDamage(*object);
}

void ElectricTraps::DoDamage(DestroyableObject& object) {
    DamageInfo hit;
    hit.damageAmount = m_Damage;
    hit.type = DamageInfo::Electric;
    hit.damageFrom = m_Owner;
    object.TryGetDestroyablePart(0, hit.part);
    hit.elementType = ElementType::None;
    const Engine::Vector3 centre = object.GetCenterPosition();
    hit.hitPosition = m_DestroyableObjectsTrigger ? m_DestroyableObjectsTrigger->GetPosition(centre) : centre;
    // The hit is shown at the height of the first strip, whatever the height of the victim's
    // centre.
    if (!m_Particles.empty() && m_Particles[0]) hit.hitPosition.y = m_Particles[0]->position().y;
    object.DoDamage(hit);
}

}  // namespace Kelvo
