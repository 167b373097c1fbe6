#include "game/mission/enemies/ZombieSkin.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/ZombieAnimator.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSkin);

void ZombieSkin::Describe(Engine::Type<ZombieSkin>& type) {
    type.Name("Kelvo::ZombieSkin")
        .Base<Engine::Component>()
        .Field("headTargetingCollider", &ZombieSkin::m_HeadTargetingCollider)
        .Field("bodyTargetingCollider", &ZombieSkin::m_BodyTargetingCollider)
        .Field("headBone", &ZombieSkin::m_HeadBone)
        .Field("bodyBone", &ZombieSkin::m_BodyBone)
        .Field("agentRadius", &ZombieSkin::m_AgentRadius)
        .Field("dissolveDuration", &ZombieSkin::m_DissolveDuration);
}

Engine::Ref<ZombieAnimator> ZombieSkin::animator() const { return GetComponent<ZombieAnimator>(); }

Engine::Ref<Engine::RagdollComponent> ZombieSkin::ragdoll() const { return GetComponent<Engine::RagdollComponent>(); }

void ZombieSkin::Init(const Engine::Ref<Zombie>& /*zombie*/) {
    if (auto body = ragdoll()) {
        if (!body->isBuilt()) body->Build();
        if (body->isRagdoll()) body->Rise();
    }
    if (m_Parts.empty()) BuildParts();
    RestoreLook();
    SetDestroyableCollidersEnabled(true);
}

void ZombieSkin::BuildParts() {
    auto body = ragdoll();
    if (!body) return;
    // Every ragdoll bone is a hit area. The body's comes first: whatever is dealt "to the first part" must land on
    // the body, never on a limb that could be cut off.
    for (const Engine::Ref<Engine::Transform>& bone : body->bones()) {
        if (!bone) continue;
        Engine::GameObject& object = bone->gameObject();
        auto collider = object.GetComponent<Engine::Collider>();
        if (!collider) continue;
        auto part = object.GetComponent<DestroyablePart>();
        if (!part) part = object.AddComponent<DestroyablePart>();
        part->collider(collider);
        const bool head = object.name() == m_HeadBone;
        object.SetTag(head ? "EnemyHead" : "Enemy");
        if (head && !m_HeadTargetingCollider) m_HeadTargetingCollider = collider;
        if (object.name() == m_BodyBone && !m_BodyTargetingCollider) m_BodyTargetingCollider = collider;
        if (object.name() == m_BodyBone)
            m_Parts.insert(m_Parts.begin(), part);
        else
            m_Parts.push_back(part);
    }
}

void ZombieSkin::SetDestroyableCollidersEnabled(bool enabled) const {
    for (const auto& part : m_Parts)
        if (part) part->EnableCollider(enabled);
}

void ZombieSkin::RestoreLook() {
    for (Look& look : m_Looks)
        if (look.renderer) look.renderer->SetSharedMaterials(look.shared);
}

void ZombieSkin::SetDissolve(float amount) {
    for (const auto& material : m_DissolveMaterials) material->properties.SetFloat("_DissolveAmount", amount);
}

Engine::Task<> ZombieSkin::Dissolve() {
    if (m_Looks.empty())
        for (auto& renderer : GetComponentsInChildren<Engine::MeshRenderer>(false))
            m_Looks.push_back({renderer, renderer->sharedMaterials()});
    // One dissolving copy of each material, made at the first death and kept for the next lives.
    if (m_DissolveMaterials.empty()) {
        for (Look& look : m_Looks) {
            for (const auto& material : look.shared) {
                auto dissolving = material->Copy();
                dissolving->SetShader("Dissolve");
                m_DissolveMaterials.push_back(dissolving);
            }
        }
    }
    size_t next = 0;
    for (Look& look : m_Looks) {
        std::vector<Engine::Ref<Engine::Material>> materials;
        for (size_t i = 0; i < look.shared.size() && next < m_DissolveMaterials.size(); ++i)
            materials.push_back(m_DissolveMaterials[next++]);
        if (look.renderer) look.renderer->SetSharedMaterials(materials);
    }
    const float duration = std::max(m_DissolveDuration, 0.01f);
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::deltaTime()) {
        SetDissolve(elapsed / duration);
        co_await Engine::Wait::NextFrame();
    }
    SetDissolve(1);
}

}  // namespace Kelvo
