/*
 * Keeps one pool of bodies per skin template and rents them out by that template. Filling loads
 * the assets of each enemy kind, then creates a pool for each skin not pooled yet and preloads
 * bodies a few per frame. The kinds are remembered so that OnDestroy can unload their assets.
 */
#include "game/mission/runtime/ZombieSkinPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/WhenAll.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ZombieSkinPool);

Engine::Task<> ZombieSkinPool::FillAlienSkinPoolAsync(Ref<Tarnwick::Core::Scene> scene,
                                                      std::vector<Ref<ZombieType>> alienTypes) {
    m_AlienPool.clear();
    m_AlienTypes = alienTypes;
    // Kept as the fallback for AddKind calls that pass no scene.
    m_Scene = scene;
    m_Filled = true;
    std::vector<Engine::Task<>> loads;
    for (const Ref<ZombieType>& kind : alienTypes) loads.push_back(LoadSkin(kind, scene));
    // Waits for the skin assets only. LoadSkin lets go of its preloads, so bodies may still be
    // under construction when this completes.
    co_await Engine::WhenAll(loads);
}

Engine::Task<> ZombieSkinPool::AddKind(Ref<ZombieType> kind, Ref<Tarnwick::Core::Scene> scene) {
    // A kind already listed is not loaded again, which also keeps OnDestroy to one unload per
    // entry.
    if (!kind || std::find(m_AlienTypes.begin(), m_AlienTypes.end(), kind) != m_AlienTypes.end()) co_return;
    m_AlienTypes.push_back(kind);
    m_Filled = true;
    co_await LoadSkin(kind, scene ? scene : m_Scene);
}

Engine::Task<> ZombieSkinPool::LoadSkin(Ref<ZombieType> zombieType, Ref<Tarnwick::Core::Scene> scene) {
    co_await zombieType->LoadSkinAssetsAsync();
    std::vector<Engine::Task<>> preloads;
    for (const Ref<ZombieSkin>& skin : zombieType->zombieSkins)
        preloads.push_back(AddSkinToPool(skin, scene, zombieType->preloadCountInMission));
    // The preloads run on by themselves; the mission need not wait for every body.
    for (Engine::Task<>& preload : preloads) preload.Forget();
}

Engine::Task<> ZombieSkinPool::AddSkinToPool(Ref<Engine::Component> zombieSkin, Ref<Tarnwick::Core::Scene> scene,
                                             int preloadCountInMission) {
    // The template's address is the key, so a second kind with the same skin stops here and its
    // own preload count has no effect.
    if (!zombieSkin || m_AlienPool.contains(zombieSkin.get())) co_return;
    auto pool = Engine::New<Tarnwick::Core::ContainerPool>(zombieSkin);
    pool->poolName = zombieSkin->gameObject().name();
    // Entered before the first wait below, so that Rent and other kinds find the pool while it is
    // still filling.
    m_AlienPool.emplace(zombieSkin.get(), pool);
    Ref<Engine::Container> container;
    if (scene && scene->installer()) container = scene->installer()->GetContainer();
    pool->Init(&transform(), container);
    for (int made = 0; made < preloadCountInMission; ++made) {
        // Spreads the work at three bodies per frame: a count of 7 makes 3, waits, makes 3, waits,
        // then makes 1.
        if (made > 0 && made % 3 == 0) co_await Engine::Wait::NextFrame();
        pool->AddIdleInstance();
    }
}

Ref<Engine::Component> ZombieSkinPool::Rent(const Ref<Engine::Component>& zombieSkin) {
    auto pool = m_AlienPool.find(zombieSkin.get());
    if (pool == m_AlienPool.end()) {
        Engine::Log::Error("AlienSkin pool doesn't containt {}", zombieSkin ? zombieSkin->gameObject().name() : "");
        return {};
    }
    return pool->second->Rent();
}

void ZombieSkinPool::Return(const Ref<ZombieType>& /*kind*/, const Ref<Engine::Component>& skin, bool changeParent) {
    // Reparenting comes before the pool lookup, so it happens even for a skin that no pool claims.
    if (changeParent) skin->transform().SetParent(&transform());
    if (auto pooled = skin.As<Tarnwick::Core::IPooledObject>(); pooled && pooled->pool()) {
        pooled->pool()->Return(skin);
        return;
    }
    // A skin that does not know its pool goes back to the pool of its template.
    for (auto& [prefab, pool] : m_AlienPool)
        for (const auto& made : pool->instances())
            if (made == skin) return pool->Return(skin);
}

void ZombieSkinPool::OnDestroy() {
    if (!m_Filled) return;
    for (const Ref<ZombieType>& kind : m_AlienTypes) kind->UnloadSkinAssets();
}

}  // namespace Kelvo
