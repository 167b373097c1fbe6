/*
 * Carries a mission from loading to release around one shared map and the mission selected when
 * the manager was constructed. `InitializeGame` stores the map, binds the heroes, loads enemies
 * and weapons together and then the abilities; `StartGame` uses that map to set the player,
 * commentaries and spawner going. The event that announces the end of the game scene leads to
 * `BeforeSceneDestroy`, which stops spawning and gives the resources back. The remembered enemy
 * kinds and the abilities flag tie the two ends together, as release reads what loading wrote.
 */
#include "game/start/missionrun/KelvoGameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/WhenAll.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/commentaries/CommentariesGameManager.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/PlayerWeaponLoader.h"
#include "game/mission/weapons/WeaponTypesSetup.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/effects/WeaponEffects.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"
#include "game/model/tables/enemies/AlienConfigs.h"
#include "game/model/tables/missions/MissionsStringConfig.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/events/MissionLoadingEvents.h"

namespace Kelvo {

using Engine::Log;

KELVO_REGISTER(KelvoGameManager);

namespace {

/// The element effect that the leader's weapon was dressed in, through the player's scene as it was loaded.
void UnloadWeaponEffects(const PlayerController& player) {
    // A player outside a scene, or a scene without a container, has no effects to look up, so
    // there is nothing to unload.
    const Engine::Scene* scene = player.gameObject().scene();
    if (!scene || !scene->container()) return;
    for (const auto& effects : scene->container()->ResolveAllOf<WeaponEffects>()) effects->Unload();
}

/// The wingmen let go of their own weapons.
void UnloadLeadersWeapon(const Engine::Ref<IMission>& mission) {
    // A missing mission becomes an empty hero here, so the one check below covers both a missing
    // mission and a mission without a leader.
    const Engine::Ref<Hero> leader = mission ? mission->leader() : Engine::Ref<Hero>();
    if (!leader) return;
    if (const Engine::Ref<WeaponDefinition> definition = leader->weaponItem().weaponDefinition())
        definition->UnloadWeapon();
}

}  // namespace

// The mission is read once and the mission manager is not kept, so a selection made later does not
// reach this object.
void KelvoGameManager::Construct(Engine::Ref<MissionManager> missionManager, Engine::Ref<PlayerController> player,
                                 Engine::Ref<ZombieSpawner> zombieSpawner, Engine::Ref<KelvoPool> kelvoPool,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                 Engine::Ref<CommentariesGameManager> commentaries) {
    m_Player = std::move(player);
    m_ZombieSpawner = std::move(zombieSpawner);
    m_KelvoPool = std::move(kelvoPool);
    m_ConfigurationModule = std::move(configurationsModule);
    m_Commentaries = std::move(commentaries);
    m_Mission = missionManager->selectedMission();
}

Engine::Task<> KelvoGameManager::InitAsync() {
    // Subscribed before the base initialisation is awaited, so the handler is already in place
    // while that is still going on.
    disposables().Add(
        eventAggregator().Subscribe<BeforeGameSceneDestroyed>(this, &KelvoGameManager::BeforeSceneDestroy));
    return GameManager::InitAsync();
}

// Goes through the map, so it may be called only after `InitializeGame` has stored one.
Engine::Ref<MissionSetting> KelvoGameManager::missionSetting() const { return m_Map->missionSetting(); }

// With a start at 12.5 and an engine time of 20, this gives 7.5. Before `StartGame` the start time
// is still 0, so the result is the plain engine time.
float KelvoGameManager::timeSinceMissionStart() const {
    return static_cast<float>(Engine::Time::time()) - m_MissionStartTime;
}

// The order matters: `LoadAlienTypes` reads the mission settings through the map, `LoadWeapon`
// looks at the heroes that `AssignHeroes` has bound, and `LoadAbilities` reads the flag set from
// the configuration.
Engine::Task<> KelvoGameManager::InitializeGame(Engine::Ref<Map> map) {
    m_Map = std::move(map);
    auto strings = m_ConfigurationModule->GetConfig<MissionsStringConfig>("MissionsStringConfig");
    // Only the exact text counts: "true" in lower case leaves the wingmen without abilities.
    m_MultipleAbilitiesAllowed = strings->GetRow(MissionsStringConfig::Ids::AllowMultipleAbilities)->Value() == "TRUE";
    AssignHeroes();
    // Enemies and weapons do not need each other and are awaited together, while the abilities
    // wait until both are done.
    co_await Engine::WhenAll(std::vector<Engine::Task<>>{LoadAlienTypes(), LoadWeapon()});
    co_await LoadAbilities();
    auto progress = Engine::New<MissionLoadProgressEvent>();
    // Reached only after the loads above have finished, so listeners can take this value as the
    // sign that they are complete.
    progress->progress(0.8f);
    eventAggregator().Publish(progress);
}

void KelvoGameManager::AssignHeroes() {
    // A wingman the mission lacks is bound to no hero, so that nothing of an earlier mission stays on him.
    const Engine::Ref<IMission>& mission = m_Mission;
    m_Player->SetupHero(mission ? mission->leader() : nullptr);
    if (m_Player->wingmen1()) m_Player->wingmen1()->SetupHero(mission ? mission->wingMan1() : nullptr);
    if (m_Player->wingmen2()) m_Player->wingmen2()->SetupHero(mission ? mission->wingMan2() : nullptr);
}

Engine::Task<> KelvoGameManager::LoadAlienTypes() {
    Log::Info("#GameLoad# LoadMap: Started");
    // Holds each kind once, in order of first appearance, with empty entries dropped: a list of A,
    // B, none, A becomes A, B.
    std::vector<Engine::Ref<ZombieType>> kinds;
    for (auto& kind : missionSetting()->GetUsedZombieTypes())
        if (kind && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    // Recorded before the first load is awaited, so a scene that goes while loading is under way
    // still finds the kinds to release.
    m_AlienTypesInUse = kinds;
    auto alienConfigs = m_ConfigurationModule->GetConfig<AlienConfigs>("AlienConfigs");
    std::vector<Engine::Task<>> loads;
    std::vector<Engine::Ref<ZombieBehaviourResources>> resources;
    for (auto& kind : kinds) {
        loads.push_back(kind->Load(alienConfigs));
        // Several kinds may share a behaviour resource. Collecting them without duplicates first
        // means a resource used by two kinds is loaded once.
        for (auto& resource : kind->behaviour->GetResources())
            if (std::find(resources.begin(), resources.end(), resource) == resources.end())
                resources.push_back(resource);
    }
    for (auto& resource : resources) loads.push_back(resource->Load());
    // The pool task is created before the loads are awaited but awaited after them, so this method
    // does not finish until the kinds, their resources and the pools are all ready.
    Engine::Task<> pools = m_KelvoPool->FillAlienPools(kinds);
    co_await Engine::WhenAll(loads);
    Log::Info("#GameLoad# LoadMap: alien types has been loaded");
    co_await pools;
    Log::Info("#GameLoad# LoadMap: pools has been loaded");
    Log::Info("#GameLoad# LoadMap: Finished");
}

Engine::Task<> KelvoGameManager::LoadWeapon() {
    Log::Info("LoadWeapon (Started)");
    auto controller =
        co_await PlayerWeaponLoader::Load(m_Player, m_Mission, m_Mission ? m_Mission->leader() : Engine::Ref<Hero>());
    Log::Info("LoadWeapon 5");
    auto typesSetup =
        Engine::DefinitionAssets::Load<WeaponTypesSetup>(std::string("definitions/") + WeaponTypesSetup::kResourcePath);
    // Autoplay is tuned to the type of the leader's weapon. Without a weapon or a fire setup the
    // settings for `WeaponType::None` are used, and without a controller, type table or autoplay
    // behaviour the step is skipped.
    if (controller && typesSetup && controller->autoPlayBehaviour) {
        const auto setup =
            controller->playerWeapon() ? controller->playerWeapon()->fireSetup() : Engine::Ref<WeaponFireSetup>();
        controller->autoPlayBehaviour->SetWeaponTypeSettings(
            typesSetup->GetWeaponTypeSettings(setup ? setup->weaponType : WeaponType::None));
    }
    Log::Info("LoadWeapon 6 (Wingmen)");
    // The wingmen are handled one after the other, the second only once the first has his weapon.
    // The text beside each is just his label in the log.
    for (auto [wingman, line] : {std::pair{m_Player->wingmen1(), "1"}, std::pair{m_Player->wingmen2(), "2"}}) {
        if (!wingman) continue;
        // `AssignHeroes` binds no hero to a wingman the mission lacks, and this is where he is
        // switched off. It must have run first, or a hero from before could be taken for a current
        // one.
        if (!wingman->hero()) {
            wingman->Disable();
            continue;
        }
        co_await wingman->InitWeaponAsync(typesSetup);
        Log::Info("LoadWeapon 7 (Wingman {})", line);
    }
    Log::Info("LoadWeapon (Finished)");
}

Engine::Task<> KelvoGameManager::LoadAbilities() {
    Log::Info("LoadAbilities 1");
    // One group is passed to the leader's load and to the wingmen's, so their abilities are loaded
    // against the same object.
    auto group = Engine::New<AbilityGroup>();
    co_await m_Player->abilityController()->LoadAbilitiesAsync(m_Mission ? m_Mission->leader() : Engine::Ref<Hero>(),
                                                               group);
    Log::Info("LoadAbilities 2");
    if (m_MultipleAbilitiesAllowed && m_Mission) {
        // A scene may lack a wingman's controller; the mission then plays without that wingman's ability.
        for (auto [wingman, hero] : {std::pair{m_Player->wingmen1(), m_Mission->wingMan1()},
                                     std::pair{m_Player->wingmen2(), m_Mission->wingMan2()}})
            if (hero && wingman && wingman->abilityController())
                co_await wingman->abilityController()->LoadAbilitiesAsync(hero, group);
    }
    Log::Info("LoadAbilities 3");
}

// Needs the map from `InitializeGame`. The start time is taken last, so the time spent on the
// calls above does not count as mission time.
void KelvoGameManager::StartGame() {
    m_Player->PrepareForMission(m_Map, m_Map->missionSetting());
    m_Commentaries->LoadCommentaries(m_Map);
    m_ZombieSpawner->StartSpawning(m_Map);
    m_MissionStartTime = static_cast<float>(Engine::Time::time());
}

void KelvoGameManager::BeforeSceneDestroy(const Engine::Ref<BeforeGameSceneDestroyed>& /*destroyed*/) {
    UnloadWeaponEffects(*m_Player);
    m_Commentaries->UnloadCommentaries();
    m_ZombieSpawner->StopSpawning();
    UnloadLeadersWeapon(m_Mission);
    // Empty if loading never got as far as the enemy kinds. The reset below makes a second call
    // skip this block, so the kinds are not unloaded twice.
    if (m_AlienTypesInUse) {
        for (auto& kind : *m_AlienTypesInUse) {
            // The resources are reached through the kind's behaviour, so they are released before
            // the kind itself.
            for (auto& resource : kind->behaviour->GetResources()) resource->Unload();
            kind->Unload();
        }
        m_AlienTypesInUse.reset();
    }
    m_Player->abilityController()->ReleaseAbilityResources();
    // The same two conditions guard the wingmen's part of `LoadAbilities`; when either fails,
    // nothing was loaded for them there.
    if (!m_MultipleAbilitiesAllowed || !m_Mission) return;
    if (m_Mission->wingMan1()) m_Player->wingmen1()->abilityController()->ReleaseAbilityResources();
    if (m_Mission->wingMan2()) m_Player->wingmen2()->abilityController()->ReleaseAbilityResources();
}

}  // namespace Kelvo
