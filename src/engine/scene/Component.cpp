/*
 * Moves a component through its life, each step guarded by a bit in `m_Flags` so that hooks may
 * enable or disable components while it runs. `Wake` sets the bit that `SetEnabled` needs before
 * it activates. `Activate` queues a component that has not started for `RunStart` and puts one
 * that has straight into the update lists. `Deactivate` takes it out of both, and `Detach` cuts it
 * off from its object without calling a hook.
 */
#include "engine/scene/Component.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/ComponentUpdates.h"

namespace Engine {

KELVO_REGISTER(Component);

namespace {
template <class Hook>
void CallHook(Component& component, Hook hook, const char* name) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("{}.{}", component.GetType().name, name));
    }
}
}  // namespace

void Component::Attach(GameObject& owner) {
    m_GameObject = &owner;
    m_Updates = ComponentUpdates::KindsOf(*this);
}

GameObject& Component::gameObject() const {
    if (!m_GameObject) ThrowNullReference(typeid(GameObject).name());
    return *m_GameObject;
}

Transform& Component::transform() const { return gameObject().transform(); }

bool Component::isActiveAndEnabled() const { return (m_Flags & Active) != 0; }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (!enabled)
        Deactivate(false);
    else if (m_GameObject && m_GameObject->activeInHierarchy() && (m_Flags & Awoken))
        Activate();
}

// Reached only when the class has no override of its own, so the first call takes the component
// off that list.
void Component::Update() { ComponentUpdates::Drop(*this, ComponentUpdates::Update); }
void Component::FixedUpdate() { ComponentUpdates::Drop(*this, ComponentUpdates::FixedUpdate); }
void Component::LateUpdate() { ComponentUpdates::Drop(*this, ComponentUpdates::LateUpdate); }

void Component::Activate() {
    if (m_Flags & Active) return;
    // Set before the hook: an `OnEnable` that disables the component then finds it active, and
    // `Deactivate` undoes the step in full.
    m_Flags |= Active;
    CallHook(*this, &Component::OnEnable, "OnEnable");
    if (!(m_Flags & Active)) return;  // OnEnable disabled it again
    if (m_Flags & Started)
        ComponentUpdates::Add(*this);
    else
        ComponentUpdates::AddPendingStart(*this);
}

void Component::Deactivate(bool objectGoing) {
    // Comes before the check below, since a disabled component may still have routines running.
    if (objectGoing) m_Routines.StopAll();
    if (!(m_Flags & Active)) return;
    m_Flags &= ~Active;
    ComponentUpdates::Remove(*this);
    ComponentUpdates::RemovePendingStart(*this);
    CallHook(*this, &Component::OnDisable, "OnDisable");
}

void Component::Wake() {
    if (m_Flags & Awoken) return;
    m_Flags |= Awoken;
    CallHook(*this, &Component::Awake, "Awake");
}

void Component::RunStart() {
    if (!(m_Flags & Active) || (m_Flags & Started)) return;
    // Set before the hook, so a `Start` that disables and enables the component again does not
    // queue a second start.
    m_Flags |= Started;
    CallHook(*this, &Component::Start, "Start");
    if (m_Flags & Active) ComponentUpdates::Add(*this);
}

void Component::RunDestroyHook() {
    if (m_Flags & Awoken) CallHook(*this, &Component::OnDestroy, "OnDestroy");
}

void Component::Detach() {
    ComponentUpdates::Remove(*this);
    ComponentUpdates::RemovePendingStart(*this);
    m_Flags &= ~Active;
    m_Routines.StopAll();
    m_GameObject = nullptr;
    MarkDestroyed();
}

void Component::CallApplicationHook(ApplicationHook hook, bool value) {
    try {
        switch (hook) {
            case ApplicationHook::Focus:
                OnApplicationFocus(value);
                break;
            case ApplicationHook::Pause:
                OnApplicationPause(value);
                break;
            case ApplicationHook::Quit:
                OnApplicationQuit();
                break;
        }
    } catch (const std::exception& error) {
        Log::Exception(error, GetType().name);
    }
}

}  // namespace Engine
