#include "engine/scene/Scene.h"

#include <algorithm>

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
    // Not loaded first: an object that a destroy hook makes here then sleeps, and goes with the others.
    m_Loaded = false;
    while (!m_Roots.empty()) {
        Ref<GameObject> root = m_Roots.front();
        DestroyImmediate(*root.get());
        std::erase(m_Roots, root);  // a root that had gone already leaves too
    }
    if (m_Container) m_Container->UnbindAll();
    m_Container.Reset();
}

}  // namespace Engine
