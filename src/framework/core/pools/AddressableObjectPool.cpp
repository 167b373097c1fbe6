/*
 * Fills an object pool with copies of a catalogue asset. PreloadAssetAsync has to succeed first,
 * since CreateInstance throws without a template. Preload then builds idle copies over several
 * frames, and copying goes through the container when one is set.
 */
#include "framework/core/pools/AddressableObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

KELVO_REGISTER(AddressableObjectPool);

Engine::Task<> AddressableObjectPool::PreloadAssetAsync() {
    m_LoadedAsset = asset.Load<Engine::GameObject>();
    if (m_LoadedAsset) return Engine::CompletedTask();
    return Engine::Task<>::FromError(
        std::make_exception_ptr(std::runtime_error("the pool's template '" + asset.key + "' did not load")));
}

void AddressableObjectPool::Release() {
    // Clearing this reference also ends a Preload that is waiting for a frame, at its next check.
    m_LoadedAsset.Reset();
    asset.Release<Engine::GameObject>();
}

Engine::Task<> AddressableObjectPool::Preload(int count, int perFrame) {
    perFrame = std::max(perFrame, 1);
    for (int made = 0; made < count && m_LoadedAsset; ++made) {
        // With count 5 and perFrame 2 it makes two, waits, makes two, waits and makes the last
        // one.
        if (made > 0 && made % perFrame == 0) co_await Engine::Wait::NextFrame();
        // The pool may have let its template go while the frame passed, as a scene unloaded mid-preload does.
        if (!m_LoadedAsset) co_return;
        Return(CreateInstance());
    }
}

Engine::Ref<Engine::Component> AddressableObjectPool::CreateInstance() {
    if (!m_LoadedAsset) throw std::logic_error("the pool's template has not been loaded");
    Engine::Transform* under = parent.get();
    Engine::Ref<Engine::GameObject> copy =
        diContainer ? diContainer->Instantiate(*m_LoadedAsset, under) : Engine::Instantiate(*m_LoadedAsset, under);
    copy->SetName(copy->name() + std::to_string(m_InstanceCounter++));
    // The whole copy is searched, so pooled components on child objects learn their pool too.
    for (const Engine::Ref<IPooledObject>& pooled : copy->GetComponentsInChildren<IPooledObject>(true))
        pooled->SetPool(Engine::Ref<ObjectPool>(this));
    return Engine::Ref<Engine::Component>(&copy->transform());
}

}  // namespace Tarnwick::Core
