#include "game/mission/weapons/PlayerWeaponLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"

namespace Kelvo {

Engine::Task<Engine::Ref<WeaponController>> PlayerWeaponLoader::Load(Engine::Ref<PlayerController> player,
                                                                     Engine::Ref<IMission> mission,
                                                                     Engine::Ref<Hero> hero) {
    if (!player || !hero || !player->gameCamera()) co_return Engine::Ref<WeaponController>();
    IWeaponItem& item = hero->weaponItem();
    const Engine::Ref<WeaponDefinition> definition = item.weaponDefinition();
    if (!definition) co_return Engine::Ref<WeaponController>();
    const Engine::Ref<Engine::GameObject> prefab = co_await definition->LoadWeaponPrefab();
    Engine::Scene* scene = player->gameObject().scene();
    Engine::Ref<Engine::Container> container =
        scene && scene->container() ? scene->container() : Engine::Ref<Engine::Container>();
    Engine::Transform* parent = &player->gameCamera()->transform();
    Engine::Ref<Engine::GameObject> made =
        container ? container->Instantiate(*prefab, parent) : Engine::Container::project().Instantiate(*prefab, parent);
    auto weapon = made->GetComponent<PlayerWeapon>();
    auto controller = made->GetComponent<WeaponController>();
    if (!weapon || !controller) {
        Engine::Log::Error("PlayerWeaponLoader The template {} has no player weapon and controller",
                           definition->weaponReference().key);
        Engine::Destroy(made);
        co_return Engine::Ref<WeaponController>();
    }
    weapon->owner(player);
    weapon->elementType(hero->damageType());
    if (auto renderer = weapon->weaponRenderer()) co_await renderer->LoadWeaponModelAsync(definition->weaponModel());
    if (auto renderer = weapon->weaponRenderer()) renderer->CreateHandsInstance(weapon);
    weapon->Initialize();
    if (auto setup = weapon->fireSetup()) setup->LoadWeaponSetup(mission, hero);
    weapon->weaponItem = &item;
    controller->Init();
    made->SetActive(true);
    co_return controller;
}

}  // namespace Kelvo
