#include "game/mission/enemies/hazards/FireController.h"

#include <unordered_set>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"

namespace Kelvo {

KELVO_REGISTER(FireController);

void FireController::Describe(Engine::Type<FireController>& type) {
    type.Name("Kelvo::FireController")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("layerMask", &FireController::m_LayerMask);
}

void FireController::Spawn(Engine::Ref<IGameEntity> damageOwner, Engine::Vector3 position, float damagePerSecond,
                           float radius, float duration, ElementType damageElement) {
    m_Owner = std::move(damageOwner);
    m_DamagePerSecond = damagePerSecond;
    m_Radius = radius;
    m_Element = damageElement;
    transform().SetPosition(position);
    transform().SetLocalScale(Engine::Vector3(radius));
    gameObject().SetActive(true);
    m_Burning = true;
    StartRoutine(Burn(duration));
}

Engine::Task<> FireController::Burn(float duration) {
    float burnt = 0;
    while (burnt < duration) {
        Tick();
        co_await Engine::Wait::Seconds(kTickSeconds);
        burnt += kTickSeconds;
    }
    Free();
}

void FireController::Tick() {
    const float amount = m_DamagePerSecond * kTickSeconds;
    if (amount <= 0) return;
    const GameFaction side = m_Owner ? m_Owner->gameFaction() : GameFaction::None;
    std::vector<Engine::Ref<DestroyableObject>> burning;
    std::unordered_set<const DestroyableObject*> seen;
    for (const auto& collider : Engine::Physics::OverlapSphere(transform().position(), m_Radius, m_LayerMask)) {
        auto part = collider ? collider->GetComponent<DestroyablePart>() : Engine::Ref<DestroyablePart>();
        auto object = part ? part->destroyableObject() : Engine::Ref<DestroyableObject>();
        if (!object || !object->isAlive() || !seen.insert(object.get()).second) continue;
        // A fire never burns its owner's own side.
        if (object->owner() && object->owner()->gameFaction() == side) continue;
        burning.push_back(object);
    }
    for (const auto& object : burning) {
        if (!object || !object->isAlive()) continue;
        DamageInfo hit;
        hit.damageAmount = amount;
        hit.hitPosition = object->GetCenterPosition();
        hit.isAOE = true;
        hit.type = DamageInfo::Common;
        hit.elementType = m_Element;
        hit.damageFrom = m_Owner;
        object->DoDamage(hit);
    }
}

void FireController::Free() {
    m_Burning = false;
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

}  // namespace Kelvo
