/*
 * Keeps a hit area on its owner's parts layer and tells where its middle is. Init sets the owner
 * and takes the layer; BeginActive takes the layer again and switches the collider on. The owner
 * is held weakly, so it is locked before use.
 */
#include "game/mission/enemies/DestroyablePart.h"

#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(DestroyablePart);

void DestroyablePart::Describe(Engine::Type<DestroyablePart>& type) {
    type.Name("Kelvo::DestroyablePart").Base<Engine::Component>().Field("collider", &DestroyablePart::m_Collider);
}

void DestroyablePart::Init(const Engine::Ref<DestroyableObject>& owner) {
    m_DestroyableObject = owner;
    TakeOwnersLayer();
}

void DestroyablePart::BeginActive() {
    TakeOwnersLayer();
    EnableCollider(true);
}

Engine::Vector3 DestroyablePart::GetCenterPoint() const {
    // A switched-off collider has no box; the part itself still stands where it was.
    if (m_Collider) {
        const auto box = m_Collider->bounds();
        if (!box.IsEmpty()) return box.center;
    }
    return transform().position();
}

void DestroyablePart::EnableCollider(bool enable) const {
    if (m_Collider) m_Collider->SetEnabled(enable);
}

void DestroyablePart::TakeOwnersLayer() const {
    auto owner = m_DestroyableObject.Lock();
    // A parts layer of -1 leaves the part on the layer it has, as does an owner that is gone.
    if (owner && owner->PartsLayer() != -1) gameObject().SetLayer(owner->PartsLayer());
}

}  // namespace Kelvo
