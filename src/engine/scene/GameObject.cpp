/*
 * Builds scene objects, switches their trees on and off, and destroys them in two stages.
 * RefreshActive works out the state an object should have; if it changed, ActivateTree or
 * DeactivateTree runs the components' hooks and refreshes the children, so a change travels down
 * the tree. Destroy puts its target in a queue shared by the whole program, which DestroyPending
 * drains. DestroyImmediate runs the hooks while the tree is whole, then unlinks it and marks it
 * gone. Hooks can call back into these methods, so the activation loops check the state again at
 * each step.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

KELVO_REGISTER(GameObject);

namespace {
struct DestroyQueue {
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Component>> components;
    // Destroyed objects stay in memory until the end of the frame, so a hook that destroys its own object returns
    // safely into it.
    std::vector<Ref<Object>> graveyard;
};

DestroyQueue& TheDestroyQueue() {
    static DestroyQueue queue;
    return queue;
}

// A destroyed object that something still points at lets go of all it holds: two destroyed objects that point at
// each other would otherwise stay in memory for good. Nothing runs in them any more at the end of their frame.
void HollowTheHeld(const std::vector<Ref<Object>>& graveyard) {
    // The graveyard's own entry counts as one reference, so a count of 1 means nobody else holds
    // the object and it is freed with the list.
    for (const Ref<Object>& dead : graveyard)
        if (dead.object()->ReferenceCount() > 1) dead.object()->Hollow();
}
}  // namespace

// The transform goes in first and keeps slot 0 of m_Components: UseTransform replaces that slot
// and MarkTreeDestroyed keeps it alone.
GameObject::GameObject(std::string name) : m_Name(std::move(name)) {
    Ref<Transform> transform(new Transform());
    m_Transform = transform.get();
    Add(transform);
}

GameObject::~GameObject() {
    for (const Ref<Component>& component : m_Components)
        if (component.get()->m_GameObject == this) component.get()->Detach();
}

bool GameObject::UseTransform(const Ref<Transform>& transform) {
    // Parents and children hold raw Transform pointers to each other, which a swap would leave
    // pointing at the old transform; hence the object must stand alone.
    if (!transform || transform->m_GameObject || m_ActiveInHierarchy || m_Scene || m_Transform->parent() ||
        m_Transform->childCount() > 0) {
        Log::Error("#Scene# {} can change its transform only while it sleeps alone", m_Name);
        return false;
    }
    transform->m_LocalPosition = m_Transform->m_LocalPosition;
    transform->m_LocalRotation = m_Transform->m_LocalRotation;
    transform->m_LocalScale = m_Transform->m_LocalScale;
    // m_Transform is a raw pointer kept alive by slot 0, so both change together; overwriting the
    // slot may free the old transform.
    m_Components.front().get()->Detach();
    transform->Attach(*this);
    m_Components.front() = transform;
    m_Transform = transform.get();
    return true;
}

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    Ref<GameObject> object = New<GameObject>(std::move(name));
    if (parent)
        object->transform().SetParent(parent, false);
    else
        SceneManager::active().AddRoot(*object);
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    // For "/Canvas/Main/Title" the leading slash goes, rootName is "Canvas" and rest is
    // "Main/Title". "Canvas" and "Canvas/" leave rest empty and give the root itself, asleep or
    // not.
    if (path.starts_with('/')) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const Ref<Scene>& scene : SceneManager::loaded())
        for (const Ref<GameObject>& root : scene->roots()) {
            if (root->name() != rootName) continue;
            if (rest.empty()) return root;
            // Roots may share a name, so a failed search goes on to the next match.
            if (Transform* found = root->transform().Find(rest)) return Ref<GameObject>(&found->gameObject());
        }
    return {};
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("#Scene# layer {} of {} is outside 0..31", layer, m_Name);
        return;
    }
    m_Layer = layer;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = m_Transform->parent();
    // Under a parent, the parent's state decides; a root needs a loaded scene. A child with
    // m_ActiveSelf false thus stays asleep when its parent wakes, and the early return below
    // leaves its subtree alone.
    const bool placed = parent ? parent->gameObject().m_ActiveInHierarchy : m_Scene && m_Scene->isLoaded();
    const bool active = m_ActiveSelf && placed && IsAlive();
    if (active == m_ActiveInHierarchy) return;
    if (active)
        ActivateTree();
    else
        DeactivateTree();
}

void GameObject::ActivateTree() {
    // Set before any hook runs: a hook that calls SetActive(false) here runs DeactivateTree inside
    // this call, and the loops then see the flag down and stop.
    m_ActiveInHierarchy = true;
    Ref<GameObject> self(this);  // a hook may unlink this object
    // Indices, not iterators, because a hook may add components and make the vector reallocate.
    // Add wakes such a newcomer at once, and this loop then reaches it too.
    for (size_t i = 0; i < m_Components.size() && m_ActiveInHierarchy; ++i) {
        Ref<Component> component = m_Components[i];
        component->Wake();
        // Wake may disable the component or put the object to sleep, so both are asked after it.
        if (component->enabled() && m_ActiveInHierarchy) component->Activate();
    }
    for (size_t i = 0; i < m_Transform->childCount() && m_ActiveInHierarchy; ++i)
        m_Transform->GetChild(i).gameObject().RefreshActive();
}

void GameObject::DeactivateTree() {
    // Lowered first, so the children's RefreshActive finds a sleeping parent. A hook that wakes
    // the object again ends both loops.
    m_ActiveInHierarchy = false;
    Ref<GameObject> self(this);
    for (size_t i = 0; i < m_Components.size() && !m_ActiveInHierarchy; ++i) {
        Ref<Component> component = m_Components[i];
        component->Deactivate(true);
    }
    for (size_t i = 0; i < m_Transform->childCount() && !m_ActiveInHierarchy; ++i)
        m_Transform->GetChild(i).gameObject().RefreshActive();
}

void GameObject::SetSceneOfTree(Scene* scene) {
    // Changes pointers only; Scene::AddRoot refreshes the activity once the tree is linked.
    m_Scene = scene;
    for (const Ref<GameObject>& child : m_Transform->m_Children) child.get()->SetSceneOfTree(scene);
}

Ref<Component> GameObject::GetComponent(const TypeInfo& type) const {
    for (const Ref<Component>& component : m_Components)
        if (type.fromObject && type.fromObject(component.get())) return component;
    return {};
}

Ref<Component> GameObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    // A sleeping object has no awake descendants, so the whole branch is skipped.
    if (!includeInactive && !m_ActiveInHierarchy) return {};
    if (Ref<Component> own = GetComponent(type)) return own;
    for (const Ref<GameObject>& child : m_Transform->m_Children)
        if (Ref<Component> found = child.get()->GetComponentInChildren(type, includeInactive)) return found;
    return {};
}

Ref<Component> GameObject::AddComponent(std::string_view className) {
    const TypeInfo* type = Types::Find(className);
    // Transforms are barred, derived ones included, because the object already has one in slot 0;
    // UseTransform exchanges it.
    if (!type || !type->create || !type->IsA(TypeOf<Component>()) || type->IsA(TypeOf<Transform>())) {
        Log::Error("#Scene# {} is no component class that can be added", className);
        return {};
    }
    Ref<Component> component = type->create().As<Component>();
    Add(component);
    return component;
}

void GameObject::Add(const Ref<Component>& component) {
    if (!component || component->m_GameObject) {
        Log::Error("#Scene# a component can be added to one object only, and only once");
        return;
    }
    // Attached and listed before it wakes, so that its hooks can reach the owner and its other
    // components. On a sleeping object, waking is left to ActivateTree.
    component->Attach(*this);
    m_Components.push_back(component);
    if (!m_ActiveInHierarchy) return;
    component->Wake();
    if (component->enabled() && m_ActiveInHierarchy) component->Activate();
}

void GameObject::Remove(Component& component) {
    // The list may hold the last reference; without this one, the erase could free the component
    // before Detach.
    Ref<Component> kept(&component);
    std::erase_if(m_Components, [&](const Ref<Component>& c) { return c.get() == &component; });
    component.Detach();
    TheDestroyQueue().graveyard.push_back(kept);
}

void GameObject::RunDestroyHooks() {
    // The tree goes to sleep first, so disabling hooks down the tree come before the first destroy
    // hook.
    if (m_ActiveInHierarchy) DeactivateTree();
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i].get()->RunDestroyHook();
    for (size_t i = 0; i < m_Transform->m_Children.size(); ++i) m_Transform->m_Children[i].get()->RunDestroyHooks();
}

void GameObject::MarkTreeDestroyed() {
    auto& graveyard = TheDestroyQueue().graveyard;
    // Clearing m_Children below drops the parent's references; these entries keep the children in
    // memory.
    graveyard.emplace_back(this);
    for (const Ref<GameObject>& child : m_Transform->m_Children) child.get()->MarkTreeDestroyed();
    for (const Ref<Component>& component : m_Components) {
        component.get()->Detach();
        graveyard.push_back(component);
    }
    // Components may point back at their object; letting go of them here breaks such cycles. The transform stays,
    // gone like the others, so that a destroyed object still has one.
    m_Components.resize(1);
    for (Transform* child : m_Transform->m_ChildTransforms) child->m_Parent = nullptr;
    m_Transform->m_Children.clear();
    m_Transform->m_ChildTransforms.clear();
    MarkDestroyed();
}

void Destroy(GameObject& object) {
    // The flag keeps a second request from queueing the object twice.
    if (object.m_Destroying || !object.IsAlive()) return;
    object.m_Destroying = true;
    TheDestroyQueue().objects.emplace_back(&object);
}

void Destroy(Component& component) {
    if (!component.IsAlive()) return;
    if (&component == component.m_GameObject->m_Transform) {
        Log::Error("#Scene# a transform goes only with its object");
        return;
    }
    TheDestroyQueue().components.emplace_back(&component);
}

void DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) return;
    Ref<GameObject> kept(&object);
    TheDestroyQueue().graveyard.push_back(kept);
    object.m_Destroying = true;
    // Every hook runs while the whole tree is still in place; only then does it leave and read as gone.
    object.RunDestroyHooks();
    // MarkTreeDestroyed clears the links down to the children, so the link to the parent has to go
    // here.
    object.m_Transform->Unlink();
    object.MarkTreeDestroyed();
}

void DestroyPending() {
    DestroyQueue& queue = TheDestroyQueue();
    // Hooks may destroy more; those go in this pass too.
    while (!queue.objects.empty() || !queue.components.empty()) {
        std::vector<Ref<GameObject>> objects;
        // Swapped into a local list, because hooks may add to the queue while this one is walked.
        objects.swap(queue.objects);
        for (const Ref<GameObject>& object : objects) DestroyImmediate(*object.get());
        std::vector<Ref<Component>> components;
        components.swap(queue.components);
        for (const Ref<Component>& component : components) {
            // Objects went first, so a component may have gone with its object; one queued twice
            // is also gone by its second turn.
            if (!component) continue;
            GameObject& owner = *component.get()->m_GameObject;
            component.get()->Deactivate(true);
            // An OnDisable that destroyed the object at once has taken this component, OnDestroy included.
            if (!component) continue;
            component.get()->RunDestroyHook();
            owner.Remove(*component.get());
        }
    }
    std::vector<Ref<Object>> graveyard;
    // Taken out before hollowing, so anything buried while these objects let go waits for the next
    // call.
    graveyard.swap(queue.graveyard);
    HollowTheHeld(graveyard);
}

}  // namespace Engine
