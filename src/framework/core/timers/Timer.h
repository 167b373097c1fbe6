#pragma once
#include <functional>
#include <list>
#include <map>
#include <queue>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Scene;
class GameObject;
}  // namespace Engine

namespace Tarnwick::Core {

/// Runs a callback once, a number of seconds of game time from now. Each callback belongs to a loaded scene (the
/// scene of a parent object) and is dropped uncalled when that scene unloads. The service lives on an object named
/// "Timers" that survives scene loads, made on first use.
class Timer : public Engine::Component {
public:
    static void Describe(Engine::Type<Timer>& type) { type.Name("Tarnwick::Core::Timer").Base<Engine::Component>(); }

    using Callback = std::function<void()>;

    /// Schedules in the slot of the scene that holds `parentObject`.
    static void In(float inTime, Callback toInvoke, const Engine::GameObject* parentObject);
    /// Schedules in slot 0, which belongs to the first scene the service registered.
    static void In(float inTime, Callback toInvoke);

    /// Callbacks waiting in all slots.
    size_t pendingCount() const;
    static Engine::Ref<Timer> instance() { return Engine::Ref<Timer>(s_Instance.get()); }

private:
    struct ScheduledItem {
        float invokeIn = 0;
        Callback callback;
    };
    using Slot = std::list<ScheduledItem>;

    static Timer& CheckInstance();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Register(const Engine::Scene& scene);
    void OnSceneLoaded(Engine::Scene& scene) { Register(scene); }
    void OnSceneUnloaded(Engine::Scene& scene);
    void Schedule(size_t slot, float inTime, Callback toInvoke);

    static inline Engine::Weak<Timer> s_Instance;
    std::map<const Engine::Scene*, size_t> m_RegisteredScenes;
    std::vector<Slot> m_ScheduledPerScene;
    std::queue<size_t> m_EmptyIndexes;
    // Spare list nodes, spliced in and out so that steady use allocates nothing.
    Slot m_NodePool;
    bool m_Listening = false;
};

}  // namespace Tarnwick::Core
