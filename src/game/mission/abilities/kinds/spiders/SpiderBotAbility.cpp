/*
 * Turns one use of the ability into one spider on the field. Init fixes the damage and the pool,
 * LoadResourcesAsync puts the spider template into that pool under kPoolName, and DoAbility starts
 * the hand animation and a second routine that waits for it. When the wait succeeds, SpawnSpider
 * rents by the same name, so loading has to come before the first use.
 */
#include "game/mission/abilities/kinds/spiders/SpiderBotAbility.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/kinds/spiders/ExplosiveSpider.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(SpiderBotAbility);

void SpiderBotAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                            Engine::Ref<Hero> abilityOwner) {
    AbstractAbilityOf<SpiderBotAbilitySetup>::Init(referenceHolder, abilityItem, abilityOwner);
    m_PlayerController = referenceHolder->player;
    // A pool given through Construct wins; the holder's main pool only fills the gap.
    if (!m_Pool) m_Pool = referenceHolder->mainPool;
    auto damaging = abilityItem.As<IDamageAbilityItem>();
    if (!damaging) throw AbilityCastError("the spider needs an item that deals damage");
    // Read once here, so every spider carries this damage until the next Init.
    m_Damage = damaging->damage();
}

Engine::Task<> SpiderBotAbility::LoadResourcesAsync() {
    auto object = m_Setup->spider.Load<Engine::GameObject>();
    auto spider = object ? object->GetComponent<ExplosiveSpider>() : Engine::Ref<ExplosiveSpider>();
    if (!spider) {
        Engine::Log::Error("Spider: the template {} carries no spider", m_Setup->spider.key);
    } else {
        m_Loaded = true;
        m_Pool->AddPrefabToPool(spider, kPoolName);
    }
    co_await m_Pool->AddPoolOf(m_Setup->abilityAnimationPrefab, 0);
}

void SpiderBotAbility::ReleaseResources() {
    // The flag pairs one Release with one load, so a second call does nothing.
    if (!m_Loaded) return;
    m_Loaded = false;
    m_Setup->spider.Release<Engine::GameObject>();
}

void SpiderBotAbility::DoAbility() {
    PlayActivationSoundEffect();
    auto hands = StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_Setup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    StartRoutine(SpawnWithDelay(hands));
}

Engine::Task<> SpiderBotAbility::SpawnWithDelay(Engine::Routine hands) {
    // A wait that reports false ends the use here, with no spider rented.
    if (!co_await PostponeAnimation(hands)) co_return;
    SpawnSpider();
}

Engine::Ref<ExplosiveSpider> SpiderBotAbility::SpawnSpider() {
    auto spider = m_Pool->Rent<ExplosiveSpider>(kPoolName);
    if (!spider || !m_PlayerController) return spider;
    auto setting = m_PlayerController->missionSetting();
    auto target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    const Engine::Vector3 forward = target ? target->transform().forward() : m_PlayerController->transform().forward();
    spider->transform().SetRotation(Engine::Quaternions::LookRotation(forward));
    // Owner, damage and element go in before Spawn, which sets the spider walking towards its
    // blast.
    spider->SetupSpider(ownerController().As<IGameEntity>(), m_Damage,
                        owner() ? owner()->damageType() : ElementType::None);
    spider->Spawn();
    return spider;
}

}  // namespace Kelvo
