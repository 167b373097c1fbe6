#include "game/mission/weapons/ammo/StunGrenade.h"

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(StunGrenade);
KELVO_REGISTER(StunTargetedGrenade);

void StunGrenade::Describe(Engine::Type<StunGrenade>& type) { type.Name("Kelvo::StunGrenade").Base<Grenade>(); }

void StunTargetedGrenade::Describe(Engine::Type<StunTargetedGrenade>& type) {
    type.Name("Kelvo::StunTargetedGrenade").Base<TargetedGrenade>();
}

void StunGrenade::Construct(Engine::Optional<Engine::Ref<KelvoGameManager>> gameManager) {
    m_Stun.gameManager = std::move(gameManager.value);
}

void StunTargetedGrenade::Construct(Engine::Optional<Engine::Ref<KelvoGameManager>> gameManager) {
    m_Stun.gameManager = std::move(gameManager.value);
}

void StunBlast::Take(GrenadeBase& grenade, const GrenadeBaseSetup& setup, float stun, bool withHealth) {
    stunDuration = stun;
    explosionRadius = setup.explosionRadius;
    auto body = grenade.destroyableObject();
    if (!body) return;
    if (withHealth) body->maxHP(setup.health);
    body->Refill(1);
}

void StunBlast::StunPlayerInReach(const GrenadeBase& grenade) const {
    auto setting = gameManager ? gameManager->missionSetting() : nullptr;
    auto target = setting ? setting->attackTarget() : nullptr;
    auto player = target && target->owner() ? target->owner().As<PlayerController>() : nullptr;
    if (player && glm::distance(target->GetCenterPosition(), grenade.transform().position()) <= explosionRadius)
        player->ApplyStun(stunDuration);
}

void StunBlast::KillBody(const GrenadeBase& grenade) {
    auto body = grenade.destroyableObject();
    if (!body || !body->isAlive()) return;
    body->isImmortal(false);
    body->Suicide({});
}

const std::vector<Engine::Ref<IGameEntity>>& StunGrenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                               Engine::Vector3 to,
                                                               Engine::Ref<GrenadeBaseSetup> setup) {
    const auto& killed = Grenade::Fire(std::move(weapon), from, to, std::move(setup));
    SetTrailEmitting(true);
    return killed;
}

void StunGrenade::Setup(const GrenadeBaseSetup& setup) {
    Grenade::Setup(setup);
    auto stun = dynamic_cast<const StunGrenadeSetup*>(&setup);
    m_Stun.Take(*this, setup, stun ? stun->stunDuration : 0, true);
    if (m_Explosive) m_Explosive->damage = setup.damage;
}

void StunTargetedGrenade::Setup(const GrenadeBaseSetup& setup) {
    TargetedGrenade::Setup(setup);
    auto stun = dynamic_cast<const StunTargetedGrenadeSetup*>(&setup);
    m_Stun.Take(*this, setup, stun ? stun->stunDuration : 0, false);
    if (m_Explosive) m_Explosive->damage = setup.damage;
}

void StunGrenade::Explode() {
    if (m_IsExploded) return;
    m_IsExploded = true;
    SetTrailEmitting(false);
    m_Stun.StunPlayerInReach(*this);
    Blast();
    // Its own death after the blast does not set it off again: it has gone off in this life.
    StunBlast::KillBody(*this);
}

void StunTargetedGrenade::Explode() {
    if (m_IsExploded) return;
    m_IsExploded = true;
    m_Stun.StunPlayerInReach(*this);
    Blast();
    StunBlast::KillBody(*this);
}

}  // namespace Kelvo
