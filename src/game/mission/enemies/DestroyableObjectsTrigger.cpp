/*
 * Keeps two records of one trigger volume: which object each collider inside belongs to, and how
 * many colliders of each object are inside. The first collider to enter raises ObjectDetected and
 * the last to leave raises ObjectLost. A last exit and a death both end in Lose, while
 * StopDetecting empties the records first and then reports what they held. Each captured object
 * carries a Dead handler of this trigger, which has to come off when the object leaves the
 * records.
 */
#include "game/mission/enemies/DestroyableObjectsTrigger.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(DestroyableObjectsTrigger);

void DestroyableObjectsTrigger::Describe(Engine::Type<DestroyableObjectsTrigger>& type) {
    type.Name("Kelvo::DestroyableObjectsTrigger")
        .Base<Engine::Component>()
        .Field("trigger", &DestroyableObjectsTrigger::m_Trigger)
        .Field("layersToDetect", &DestroyableObjectsTrigger::m_LayersToDetect);
}

void DestroyableObjectsTrigger::Awake() {
    // The volume stays off until StartDetecting, so nothing is captured before someone asks for
    // it.
    if (m_Trigger) m_Trigger->SetEnabled(false);
}

bool DestroyableObjectsTrigger::isDetecting() const { return m_Trigger && m_Trigger->enabled(); }

void DestroyableObjectsTrigger::StartDetecting() {
    if (!m_Trigger || isDetecting()) return;
    // Entries left from before still hold a Dead handler. Clearing them without removing it would
    // leave the trigger subscribed to objects it no longer lists. ObjectLost is not raised for
    // them.
    for (auto& captured : m_CapturedObjects)
        if (captured.object) captured.object->Dead.Remove(this, &DestroyableObjectsTrigger::OnObjectDead);
    m_CapturedObjects.clear();
    m_CapturedColliders.clear();
    m_Trigger->SetTrigger(true);
    m_Trigger->SetEnabled(true);
}

void DestroyableObjectsTrigger::StopDetecting() {
    // A handler may start detecting again; it gets a clean volume.
    auto inside = std::move(m_CapturedObjects);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    m_CapturedObjects.clear();
    m_CapturedColliders.clear();
    // When a scene goes, what was inside may be gone before the volume.
    for (auto& captured : inside) {
        if (!captured.object) continue;
        captured.object->Dead.Remove(this, &DestroyableObjectsTrigger::OnObjectDead);
        ObjectLost.Raise(captured.object);
    }
    if (m_Trigger) m_Trigger->SetEnabled(false);
}

std::vector<Engine::Ref<DestroyableObject>> DestroyableObjectsTrigger::detectedObjects() const {
    std::vector<Engine::Ref<DestroyableObject>> objects;
    objects.reserve(m_CapturedObjects.size());
    for (const auto& captured : m_CapturedObjects) objects.push_back(captured.object);
    return objects;
}

Engine::Vector3 DestroyableObjectsTrigger::GetPosition(const Engine::Vector3& position) const {
    return m_Trigger ? m_Trigger->ClosestPointOnBounds(position) : transform().position();
}

std::vector<DestroyableObjectsTrigger::Captured>::iterator DestroyableObjectsTrigger::Find(
    const DestroyableObject* object) {
    return std::find_if(m_CapturedObjects.begin(), m_CapturedObjects.end(),
                        [object](const Captured& captured) { return captured.object.get() == object; });
}

void DestroyableObjectsTrigger::OnTriggerEnter(Engine::Collider& other) {
    // The mask has one bit per layer: with the default 1 << 30, layer 30 passes and layer 29 gives
    // 0 and is ignored.
    if ((m_LayersToDetect & (1 << other.gameObject().layer())) == 0) return;
    // A repeated enter must not count twice, since one exit takes only one off the count.
    if (m_CapturedColliders.contains(&other)) return;
    auto part = other.GetComponent<DestroyablePart>();
    if (!part) return;
    auto object = part->destroyableObject();
    if (!object) return;
    m_CapturedColliders[&other] = object;
    auto captured = Find(object.get());
    if (captured != m_CapturedObjects.end()) {
        ++captured->colliders;
        return;
    }
    m_CapturedObjects.push_back({object, 1});
    // The object is filed and subscribed before the event, so a handler that asks for
    // detectedObjects already finds it there.
    object->Dead.Add(this, &DestroyableObjectsTrigger::OnObjectDead);
    ObjectDetected.Raise(object, GetPosition(part->GetCenterPoint()));
}

void DestroyableObjectsTrigger::OnTriggerExit(Engine::Collider& other) {
    auto filed = m_CapturedColliders.find(&other);
    if (filed == m_CapturedColliders.end()) return;
    // Copied first, because the erase ends the life of the entry.
    auto object = filed->second;
    m_CapturedColliders.erase(filed);
    auto captured = Find(object.get());
    // With two hit areas inside, the first exit takes the count from 2 to 1 and returns; the
    // second reaches 0 and loses the object.
    if (captured == m_CapturedObjects.end() || --captured->colliders > 0) return;
    Lose(captured);
}

void DestroyableObjectsTrigger::OnObjectDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo&) {
    auto captured = Find(object.get());
    if (captured == m_CapturedObjects.end()) return;
    // All its colliders go at once, so their later exits find nothing, and they can be captured
    // afresh if the object lives again.
    std::erase_if(m_CapturedColliders, [&](const auto& filed) { return filed.second.get() == object.get(); });
    Lose(captured);
}

void DestroyableObjectsTrigger::Lose(std::vector<Captured>::iterator captured) {
    // This copy outlives the erased entry, and the event comes after the erase, so handlers see a
    // list without the object.
    auto object = captured->object;
    m_CapturedObjects.erase(captured);
    if (!object) return;
    object->Dead.Remove(this, &DestroyableObjectsTrigger::OnObjectDead);
    ObjectLost.Raise(object);
}

}  // namespace Kelvo
