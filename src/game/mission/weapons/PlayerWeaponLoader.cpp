/*
 * Builds the weapon in an order that its parts depend on. The template is made under the camera
 * and given its owner and element, then its model is loaded, because the weapon's Initialize
 * searches that model. The hero's fire values come next, then the controller and the hands, and
 * the object is activated at the end. When something needed is lacking, the caller gets a null
 * controller.
 */
#include "game/mission/weapons/PlayerWeaponLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/effects/WeaponEffects.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"

namespace Kelvo {

namespace {

/// Dresses the weapon in its hero's element; a broken effect leaves the weapon its plain look.
Engine::Task<> DressInElement(Engine::Ref<Engine::Container> container, Engine::Ref<WeaponRenderer> renderer,
                              ElementType element) {
    // Also the way out when the scene has no container, so such a weapon keeps its plain look.
    if (!renderer || !container) co_return;
    try {
        for (const auto& effects : container->ResolveAllOf<WeaponEffects>())
            co_await effects->LoadAsync(renderer, element);
    } catch (const std::exception& error) {
        // The try surrounds the whole loop, so one failing effect also skips those after it, but
        // the weapon is still built.
        Engine::Log::Exception(error, "dressing the weapon in its element");
    }
}

}  // namespace

Engine::Task<Engine::Ref<WeaponController>> PlayerWeaponLoader::Load(Engine::Ref<PlayerController> player,
                                                                     Engine::Ref<IMission> mission,
                                                                     Engine::Ref<Hero> hero) {
    if (!player || !hero || !player->gameCamera()) co_return Engine::Ref<WeaponController>();
    IWeaponItem& item = hero->weaponItem();
    const Engine::Ref<WeaponDefinition> definition = item.weaponDefinition();
    if (!definition) co_return Engine::Ref<WeaponController>();
    const Engine::Ref<Engine::GameObject> prefab = co_await definition->LoadWeaponPrefab();
    Engine::Log::Info("LoadWeapon 2");
    Engine::Scene* scene = player->gameObject().scene();
    // Stays null without a scene container; the project's container then makes the object.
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
        // The object already hangs under the camera and would stay there if it were not destroyed.
        Engine::Destroy(made);
        co_return Engine::Ref<WeaponController>();
    }
    weapon->owner(player);
    weapon->elementType(hero->damageType());
    Engine::Log::Info("LoadWeapon 3");
    const Engine::Ref<WeaponRenderer> renderer = weapon->weaponRenderer();
    // Awaited before Initialize, which would otherwise find no muzzle or light.
    if (renderer) co_await renderer->LoadWeaponModelAsync(definition->weaponModel());
    co_await DressInElement(container, renderer, hero->damageType());
    Engine::Log::Info("LoadWeapon 4");
    weapon->Initialize();
    if (auto setup = weapon->fireSetup()) setup->LoadWeaponSetup(mission, hero);
    // A bare pointer into the hero's item, which must therefore outlive its use by the weapon.
    weapon->weaponItem = &item;
    controller->Init();
    // The hands follow the weapon's own fire values, so they come after the weapon has taken the hero's.
    if (renderer) renderer->CreateHandsInstance(weapon);
    made->SetActive(true);
    co_return controller;
}

}  // namespace Kelvo
