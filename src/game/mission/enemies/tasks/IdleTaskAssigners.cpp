/*
 * Gives spawned enemies their idle tasks and links an assigner's trigger to them.
 * `AssignTaskToZombie` has the concrete kind build the task through `MakeTask`, adds a
 * `DetectionHook` if there is a trigger, and hands the task to the enemy last. Each hook serves
 * one task, is owned by the static list `s_Hooks`, and takes itself off that list when the task
 * succeeds or the enemy dies.
 */
#include "game/mission/enemies/tasks/IdleTaskAssigners.h"

#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/tasks/IdleTaskStanding.h"
#include "game/mission/enemies/tasks/IdleTaskWalk.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(IdleTaskAssigner);
KELVO_REGISTER(StandIdleTaskAssigner);
KELVO_REGISTER(WalkIdleTaskAssigner);
KELVO_REGISTER(WalkIdleAndRunAroundTaskAssigner);

namespace {

/// Wakes the task's enemy when an awake enemy walks into the trigger, until the task is over or its enemy dies.
class DetectionHook : public Engine::Object {
public:
    // Holds the trigger and the enemy strongly but the task weakly, so a hook still in the list
    // doesn't keep a dropped task alive.
    DetectionHook(Engine::Ref<DestroyableObjectsTrigger> trigger, Engine::Ref<Zombie> zombie,
                  Engine::Ref<IdleTaskCore> task)
        : m_Trigger(std::move(trigger)), m_Zombie(std::move(zombie)), m_Task(task) {
        m_Trigger->ObjectDetected.Add(this, &DetectionHook::OnDetected);
        task->OnFinished.Add(this, &DetectionHook::OnFinished);
        if (auto health = m_Zombie->destroyableObject()) health->Dead.Add(this, &DetectionHook::OnDead);
        // Comes after the subscriptions, so that nothing detected from the start on is missed.
        m_Trigger->StartDetecting();
    }

private:
    void OnDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3& /*position*/) {
        auto task = m_Task.Lock();
        // The hook exists before the task begins and can outlast a cancelled one; in both cases a
        // detection does nothing.
        if (!task || !task->isRunning() || !object) return;
        auto other = object->GetComponent<Zombie>();
        if (!other) return;
        // Another idler of the same kind walking past is no alarm.
        auto idle = other->activeTask().As<IdleTaskCore>();
        // Kinds are compared by parameter type, so an idler whose task has another type does wake
        // this one.
        if (idle && idle->parametersType() == task->parametersType()) return;
        task->WakeupByExternalFactor();
    }
    void OnFinished(TaskEndReason reason) {
        // A cancelled task keeps its hook, which goes on a later success or when the enemy dies.
        if (reason == TaskEndReason::Success) Unhook();
    }
    void OnDead(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& /*damage*/) { Unhook(); }
    void Unhook() {
        // The list holds the owning reference, so without this one the erase below could destroy
        // the hook while it is still running.
        auto self = Engine::Ref<DetectionHook>(this);
        m_Trigger->ObjectDetected.Remove(this, &DetectionHook::OnDetected);
        if (auto task = m_Task.Lock()) task->OnFinished.Remove(this, &DetectionHook::OnFinished);
        if (auto health = m_Zombie->destroyableObject()) health->Dead.Remove(this, &DetectionHook::OnDead);
        // Several enemies can share the trigger. This hook has left by now, so detection stops
        // only when no other subscriber remains.
        if (!m_Trigger->hasDetectionSubscribers()) m_Trigger->StopDetecting();
        std::erase(s_Hooks, self);
    }

    Engine::Ref<DestroyableObjectsTrigger> m_Trigger;
    Engine::Ref<Zombie> m_Zombie;
    Engine::Weak<IdleTaskCore> m_Task;

public:
    /// The hooks live until they unhook themselves.
    static inline std::vector<Engine::Ref<DetectionHook>> s_Hooks;
};

}  // namespace

void IdleTaskAssigner::Construct(Engine::Ref<ZombieSpawner> zombieSpawner,
                                 Engine::Ref<PlayerController> playerController, Engine::Ref<Map> map) {
    m_ZombieSpawner = std::move(zombieSpawner);
    m_PlayerController = std::move(playerController);
    m_Map = std::move(map);
}

Engine::Ref<MissionSetting> IdleTaskAssigner::missionSetting() const {
    // Without a map the task gets a null setting.
    return m_Map ? m_Map->missionSetting() : nullptr;
}

void IdleTaskAssigner::AssignTaskToZombie(const Engine::Ref<Zombie>& zombie) {
    if (!zombie) return;
    auto task = MakeTask(zombie);
    // Hooked before the enemy receives the task, so that an end as early as the task's first step
    // still reaches the hook.
    if (detectionTrigger) DetectionHook::s_Hooks.push_back(Engine::New<DetectionHook>(detectionTrigger, zombie, task));
    zombie->AssignTask(task);
}

Engine::Ref<IdleTaskCore> StandIdleTaskAssigner::MakeTask(const Engine::Ref<Zombie>& zombie) const {
    return Engine::New<IdleTaskStanding>(m_ZombieSpawner, m_PlayerController, missionSetting(), zombie, parameters);
}

Engine::Ref<IdleTaskCore> WalkIdleTaskAssigner::MakeTask(const Engine::Ref<Zombie>& zombie) const {
    return Engine::New<IdleTaskWalk>(m_ZombieSpawner, m_PlayerController, missionSetting(), zombie, parameters, m_Path);
}

Engine::Ref<IdleTaskCore> WalkIdleAndRunAroundTaskAssigner::MakeTask(const Engine::Ref<Zombie>& zombie) const {
    return Engine::New<IdleTaskWalkAndRunAround>(m_ZombieSpawner, m_PlayerController, missionSetting(), zombie,
                                                 parameters, m_Path);
}

}  // namespace Kelvo
