/*
 * Ties a shield's look to the life of the enemy that carries it. Enabling it restores the solid
 * look and subscribes to the enemy's Killed event; that event starts a routine that raises the
 * dissolve amount frame by frame. The shield's own hit points play no part in the dissolve.
 */
#include "game/mission/enemies/shields/ZombieShield.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSkin.h"

namespace Kelvo {

KELVO_REGISTER(ZombieShield);

void ZombieShield::Describe(Engine::Type<ZombieShield>& type) {
    type.Name("Kelvo::ZombieShield")
        .Base<Engine::Component>()
        .Field("isIndestructible", &ZombieShield::m_IsIndestructible)
        .Field("meshRenderer", &ZombieShield::m_MeshRenderer)
        .Field("dissolveTimeAfterDeath", &ZombieShield::m_DissolveTimeAfterDeath)
        .Field("zombie", &ZombieShield::m_Zombie);
}

void ZombieShield::Awake() {
    m_DestroyableObject = GetComponent<DestroyableObject>();
    if (m_DestroyableObject) m_DestroyableObject->isImmortal(m_IsIndestructible);
}

void ZombieShield::OnEnable() {
    if (m_Zombie)
        m_Zombie->Killed.Add(this, &ZombieShield::OnKilled);
    else
        Engine::Log::Warning("{}: A shield doesn't have a zombie skin attached. It won't dissolve",
                             gameObject().name());
    if (!m_MeshRenderer) return;
    // Undoes what Dissolve changed on the materials, so a shield enabled again after a dissolve
    // starts out whole.
    for (const auto& material : m_MeshRenderer->materials()) {
        material->cull = Engine::CullMode::Back;
        material->DisableKeyword("ENABLE_DISSOLVE");
    }
    SetDissolve(0);
}

void ZombieShield::OnDisable() {
    // Pairs with the Add in OnEnable; without it, each new enabling would add another subscription
    // and one death could start several dissolves.
    if (m_Zombie) m_Zombie->Killed.Remove(this, &ZombieShield::OnKilled);
}

void ZombieShield::OnKilled() { StartRoutine(Dissolve()); }

Engine::Task<> ZombieShield::Dissolve() {
    if (m_MeshRenderer)
        for (const auto& material : m_MeshRenderer->materials()) {
            // Its inside shows through the holes the dissolve eats.
            material->cull = Engine::CullMode::Off;
            material->EnableKeyword("ENABLE_DISSOLVE");
        }
    float amount = 0;
    while (amount < 1) {
        // Each frame adds its share of the total time: with the default 5 seconds, a 0.02 second
        // frame adds 0.004, so about 250 frames pass. The last step may end slightly above 1.
        amount += Engine::Time::deltaTime() / m_DissolveTimeAfterDeath;
        SetDissolve(amount);
        co_await Engine::Wait::NextFrame();
    }
}

void ZombieShield::SetDissolve(float amount) {
    m_DissolveAmount = amount;
    if (m_MeshRenderer) m_MeshRenderer->SetFloat("_DissolveAmount", amount);
}

}  // namespace Kelvo
