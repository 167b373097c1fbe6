#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/RoutineSet.h"

namespace Engine {

class GameObject;
class Transform;

/// A piece of behaviour or data on a `GameObject`. The object calls its hooks in a fixed order: injection, `Awake` at
/// the first activation, `OnEnable` at each activation, `Start` once before the first update, then the updates, and
/// `OnDisable` and `OnDestroy` at the end. A hook that throws is logged and the frame goes on.
class Component : public Object {
public:
    static void Describe(Type<Component>& type) { type.Name("Engine::Component"); }

    /// The object this component is on; throws `NullReferenceError` once that has been destroyed.
    GameObject& gameObject() const;
    Transform& transform() const;

    /// Whether updates and the enable hooks run; an object's activation still wakes a disabled component, and its
    /// routines go on.
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    /// Adopts a routine of this component (`StartRoutine(Walk())`); it ends when the object is deactivated or the
    /// component destroyed. Disabling the component alone stops only its updates.
    template <class T>
    Routine StartRoutine(const Task<T>& task) {
        return m_Routines.Start(task);
    }
    void StopRoutine(const Routine& routine) { m_Routines.Stop(routine); }
    void StopAllRoutines() { m_Routines.StopAll(); }
    /// Cancelled when the routines end, for waits begun outside a routine.
    CancellationToken routinesToken() const { return m_Routines.token(); }

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> AddComponent() const;

    // The hooks. Update, FixedUpdate and LateUpdate cost nothing for a class that does not override them; an
    // override never calls the base's, which takes the component off that list.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ComponentUpdates;
    friend class SceneManager;
    friend void Destroy(Component& component);
    friend void DestroyPending();

    enum Flags : uint8_t {
        Awoken = 1,
        Started = 2,
        Active = 4,  // OnEnable has run and OnDisable has not
    };

    enum class ApplicationHook : uint8_t { Focus, Pause, Quit };

    void Attach(GameObject& owner);
    /// Leaves the object for good: out of every list, and every reference reads as empty.
    void Detach();
    void Wake();
    void Activate();
    /// `objectGoing`: the object is deactivated or destroyed, which also ends the routines.
    void Deactivate(bool objectGoing);
    void RunStart();
    void RunDestroyHook();
    void CallApplicationHook(ApplicationHook hook, bool value);

    RoutineSet m_Routines;
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    uint8_t m_Flags = 0;
    // Whether the class overrides Update, FixedUpdate, LateUpdate; a base hook that runs clears its bit.
    uint8_t m_Updates = 7;
    int32_t m_UpdateSlots[3] = {-1, -1, -1};
    int32_t m_StartSlot = -1;
};

}  // namespace Engine

// GetComponent and its kin live beside GameObject.
#include "engine/scene/GameObject.h"
