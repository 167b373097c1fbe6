/*
 * Runs callbacks after a delay and drops them when the scene they belong to unloads. A registered
 * scene has a slot, a list sorted by due time: In adds to it through Schedule, and Update takes
 * due items from its front. Used list nodes go to a pool shared by all slots, from which Schedule
 * draws first. The static calls work on one live instance, created when it is first needed.
 */
#include "framework/core/timers/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Tarnwick::Core {

KELVO_REGISTER(Timer);

Timer& Timer::CheckInstance() {
    // Only a weak reference is kept, so once the timer is gone the next call creates a new one.
    if (Engine::Ref<Timer> live = s_Instance.Lock()) return *live;
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Timers");
    Engine::Ref<Timer> timer = object->AddComponent<Timer>();
    s_Instance = Engine::Weak<Timer>(timer);
    return *timer;
}

void Timer::In(float inTime, Callback toInvoke, const Engine::GameObject* parentObject) {
    Timer& timer = CheckInstance();
    if (!parentObject || !parentObject->IsAlive()) {
        Engine::Log::Error("Timer try call timer for object in NULL parent object");
        return;
    }
    const Engine::Scene* scene = parentObject->scene();
    auto found = timer.m_RegisteredScenes.find(scene);
    if (found == timer.m_RegisteredScenes.end()) {
        Engine::Log::Error("Timer try call timer for object in not registered scene: {}",
                           scene ? scene->name() : std::string("none"));
        return;
    }
    timer.Schedule(found->second, inTime, std::move(toInvoke));
}

// Slot 0 goes to the first scene registered, so these items are dropped when that scene unloads.
void Timer::In(float inTime, Callback toInvoke) { CheckInstance().Schedule(0, inTime, std::move(toInvoke)); }

void Timer::Awake() {
    // A second timer destroys itself before it subscribes. Its m_Listening is not set, so its
    // OnDestroy leaves the scene events alone.
    if (Engine::Ref<Timer> live = s_Instance.Lock(); live && live.get() != this) {
        Engine::Destroy(*this);
        return;
    }
    s_Instance = Engine::Weak<Timer>(this);
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
    Engine::SceneManager::Loaded.Add(this, &Timer::OnSceneLoaded);
    Engine::SceneManager::Unloaded.Add(this, &Timer::OnSceneUnloaded);
    m_Listening = true;
    // Scenes loaded before the subscription are registered here, since their load event has
    // already passed.
    for (const Engine::Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        if (scene) Register(*scene);
}

void Timer::OnDestroy() {
    m_RegisteredScenes.clear();
    if (!m_Listening) return;
    Engine::SceneManager::Loaded.RemoveAll(this);
    Engine::SceneManager::Unloaded.RemoveAll(this);
}

void Timer::Register(const Engine::Scene& scene) {
    if (m_RegisteredScenes.contains(&scene)) return;
    size_t slot = m_ScheduledPerScene.size();
    // Freed slots are reused, the longest free first. With slots 0, 1 and 2 in use, unloading the
    // scene in slot 1 gives 1 to the next scene instead of adding slot 3.
    if (!m_EmptyIndexes.empty()) {
        slot = m_EmptyIndexes.front();
        m_EmptyIndexes.pop();
    } else {
        m_ScheduledPerScene.emplace_back();
    }
    m_RegisteredScenes.emplace(&scene, slot);
}

void Timer::OnSceneUnloaded(Engine::Scene& scene) {
    auto found = m_RegisteredScenes.find(&scene);
    if (found == m_RegisteredScenes.end()) return;
    Slot& slot = m_ScheduledPerScene[found->second];
    // Emptied before the nodes enter the pool, so whatever the callbacks captured is released now
    // and not when a node is reused.
    for (ScheduledItem& item : slot) item.callback = nullptr;
    m_NodePool.splice(m_NodePool.end(), slot);
    // The emptied list stays in the vector, so the slot numbers of the other scenes remain valid.
    m_EmptyIndexes.push(found->second);
    m_RegisteredScenes.erase(found);
}

void Timer::Schedule(size_t slotIndex, float inTime, Callback toInvoke) {
    if (slotIndex >= m_ScheduledPerScene.size()) {
        Engine::Log::Error("Timer try call timer for non loaded scene");
        return;
    }
    Slot& slot = m_ScheduledPerScene[slotIndex];
    // An item's invokeIn holds this absolute time, not the delay. At time 4 a delay of 3 gives 7,
    // which goes between items due at 5 and 9.
    const float due = Engine::Time::time() + inTime;
    // Walk back past every later item, so equal due times keep their scheduling order.
    auto before = slot.end();
    while (before != slot.begin() && std::prev(before)->invokeIn > due) --before;
    if (m_NodePool.empty()) {
        slot.insert(before, ScheduledItem{due, std::move(toInvoke)});
        return;
    }
    // Fills a spare node and relinks it into the slot, which saves an allocation.
    m_NodePool.front() = ScheduledItem{due, std::move(toInvoke)};
    slot.splice(before, m_NodePool, m_NodePool.begin());
}

// Due order holds within one slot only: all that is due in slot 0 runs before slot 1, even if an
// item there was due earlier.
void Timer::Update() {
    const float now = Engine::Time::time();
    // A callback may load a scene, which adds a slot and moves them all: look each slot up again after a call.
    for (size_t i = 0; i < m_ScheduledPerScene.size(); ++i)
        while (!m_ScheduledPerScene[i].empty() && m_ScheduledPerScene[i].front().invokeIn <= now) {
            Slot& slot = m_ScheduledPerScene[i];
            // The callback is moved out and its node returned to the pool before the call, so it
            // can schedule again or unload its own scene while it runs.
            Callback callback = std::move(slot.front().callback);
            slot.front().callback = nullptr;
            m_NodePool.splice(m_NodePool.end(), slot, slot.begin());
            if (callback) callback();
        }
}

size_t Timer::pendingCount() const {
    size_t count = 0;
    for (const Slot& slot : m_ScheduledPerScene) count += slot.size();
    return count;
}

}  // namespace Tarnwick::Core
