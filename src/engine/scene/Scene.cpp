#include "engine/scene/Scene.h"

#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(Scene);

Scene::Scene(std::string name, std::string key) : m_Name(std::move(name)), m_Key(std::move(key)) {}

void Scene::AddRoot(GameObject& object) {
    Transform& transform = object.transform();
    if (object.scene() == this && !transform.parent()) return;
    Ref<GameObject> kept(&object);
    transform.Unlink();
    object.SetSceneOfTree(this);
    transform.Link(nullptr, SIZE_MAX);
    object.RefreshActive();
}

void Scene::MarkLoaded() {
    m_Loaded = true;
    // Activation may add or remove roots; wake those present now, in order.
    for (const Ref<GameObject>& root : std::vector(m_Roots)) root->RefreshActive();
}

void Scene::DestroyRoots() {
    for (const Ref<GameObject>& root : std::vector(m_Roots)) DestroyImmediate(*root.get());
    m_Roots.clear();
    m_Loaded = false;
    if (m_Container) m_Container->UnbindAll();
    m_Container.Reset();
}

}  // namespace Engine
