#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;
class Transform;

/// A thing in a scene: a name, a tag and a layer, a `Transform` and a list of components. It is active in the
/// hierarchy when it and all its parents are active and it belongs to a loaded scene; an object outside any scene
/// (a prefab's template, say) sleeps. Destruction is deferred to the end of the frame.
class GameObject : public Object {
public:
    static void Describe(Type<GameObject>& type) { type.Name("Engine::GameObject"); }

    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    /// A new object under a parent, or a root of the active scene when there is none.
    static Ref<GameObject> Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The first object of a loaded scene at a path of names from a root: "Canvas/Main/Title".
    static Ref<GameObject> Find(std::string_view path);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int layer() const { return m_Layer; }
    /// Layers are 0..31; others are refused with an error.
    void SetLayer(int layer);

    Transform& transform() const { return *m_Transform; }
    /// Gives a sleeping object without parent or children a transform of a derived class (a UI rectangle), with
    /// the same local pose; false, with an error logged, otherwise.
    bool UseTransform(const Ref<Transform>& transform);
    Scene* scene() const { return m_Scene; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    /// Wakes and enables, or disables, this object's tree inside the call.
    void SetActive(bool active);

    const std::vector<Ref<Component>>& components() const { return m_Components; }
    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    Ref<Component> GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    template <class T>
    Ref<T> AddComponent() {
        Ref<T> component(new T());
        Add(component);
        return component;
    }
    /// A component by its registered class name; empty, with an error logged, for an unknown or other class.
    Ref<Component> AddComponent(std::string_view className);
    /// Adds a component created elsewhere (injected first, say); it wakes now if the object is active.
    void Add(const Ref<Component>& component);

    /// Whether `Destroy` has been asked for and the end of the frame has not come yet.
    bool destroying() const { return m_Destroying; }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend void Destroy(Component& component);
    friend void Destroy(GameObject& object);
    friend void DestroyImmediate(GameObject& object);
    friend void DestroyPending();

    void RefreshActive();
    void ActivateTree();
    void DeactivateTree();
    void SetSceneOfTree(Scene* scene);
    void RunDestroyHooks();
    void MarkTreeDestroyed();
    void Remove(Component& component);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    Scene* m_Scene = nullptr;
    Transform* m_Transform = nullptr;
    std::vector<Ref<Component>> m_Components;
};

/// Destroys an object and its tree, or one component, at the end of the frame. Until then it still works;
/// afterwards every reference to it reads as empty. `OnDisable` and `OnDestroy` run then.
void Destroy(GameObject& object);
void Destroy(Component& component);
inline void Destroy(const Ref<GameObject>& object) {
    if (object) Destroy(*object);
}
/// Destroys at once; for scene unloading and tests. Memory stays until the end of the frame.
void DestroyImmediate(GameObject& object);
/// Carries out the destructions asked for; the frame loop calls it at the end of each frame.
void DestroyPending();

}  // namespace Engine

#include "engine/scene/Transform.h"

namespace Engine {

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (const Ref<Component>& component : m_Components)
        if (T* typed = dynamic_cast<T*>(component.get())) return Ref<T>(typed);
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : m_Components)
        if (T* typed = dynamic_cast<T*>(component.get())) found.emplace_back(typed);
    return found;
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return {};
    if (Ref<T> own = GetComponent<T>()) return own;
    for (size_t i = 0; i < m_Transform->childCount(); ++i)
        if (Ref<T> found = m_Transform->GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive))
            return found;
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    if (!includeInactive && !m_ActiveInHierarchy) return found;
    for (Ref<T>& own : GetComponents<T>()) found.push_back(std::move(own));
    for (size_t i = 0; i < m_Transform->childCount(); ++i)
        for (Ref<T>& more : m_Transform->GetChild(i).gameObject().GetComponentsInChildren<T>(includeInactive))
            found.push_back(std::move(more));
    return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
    for (const Transform* at = m_Transform; at; at = at->parent())
        if (Ref<T> found = at->gameObject().GetComponent<T>()) return found;
    return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return gameObject().GetComponentInParent<T>();
}
template <class T>
Ref<T> Component::AddComponent() const {
    return gameObject().AddComponent<T>();
}

}  // namespace Engine
