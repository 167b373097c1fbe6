#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {

class GameObject;
class Container;

/// A loaded set of root objects, in order, with the container its objects were injected from. Unloading destroys
/// its objects; the scene itself may outlive that as a handle that reads as not loaded.
class Scene : public Object {
public:
    static void Describe(Type<Scene>& type) { type.Name("Engine::Scene"); }

    explicit Scene(std::string name = "Untitled", std::string key = {});

    const std::string& name() const { return m_Name; }
    /// The resource path it was loaded from; empty for a scene made in code.
    const std::string& key() const { return m_Key; }
    bool isLoaded() const { return m_Loaded; }
    const std::vector<Ref<GameObject>>& roots() const { return m_Roots; }
    /// Makes an object a root of this scene; it wakes now if the scene is loaded and the object active.
    void AddRoot(GameObject& object);
    /// The scene's own container, a child of the project's; empty until the scene is loaded through a loader.
    const Ref<Container>& container() const { return m_Container; }
    void SetContainer(Ref<Container> container) { m_Container = std::move(container); }

private:
    friend class SceneManager;
    friend class Transform;

    void MarkLoaded();
    void DestroyRoots();

    std::string m_Name;
    std::string m_Key;
    bool m_Loaded = false;
    std::vector<Ref<GameObject>> m_Roots;
    Ref<Container> m_Container;
};

}  // namespace Engine
