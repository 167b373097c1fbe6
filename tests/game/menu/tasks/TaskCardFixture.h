#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"

namespace TaskCardTests {

/// A card or record of the tasks screen, built part by part without its prefab: the game's own palette and element
/// presets are at hand, and each part the code draws is a bare object handed to the card's field.
class TaskCardTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
    }

    /// Hands `value` to the described field of the card.
    template <class T, class V>
    static void Put(T& card, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&card)) = std::move(value);
    }
    /// A new object with one component, as a part of a card.
    template <class T>
    static Engine::Ref<T> Part(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    /// A scene's pool of one element class, its template a bare object with that component; what it rents is
    /// injected from the active scene.
    template <class T>
    Engine::Ref<Tarnwick::Core::GuiPool> PoolOf() {
        Engine::Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Task Card Pool");
        Engine::SceneManager::SetActive(*engineScene);
        m_PoolRoot = Engine::GameObject::Create("Scene Root");
        m_PoolRoot->SetActive(false);
        auto scene = m_PoolRoot->AddComponent<Tarnwick::Core::Scene>();
        engineScene->container()->Bind(Engine::New<Kelvo::DialogCache>());
        m_PoolRoot->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*engineScene,
                                                                                    *engineScene->container());
        m_Template = Engine::Ref<Engine::GameObject>(new Engine::GameObject("Template"));
        m_Template->AddComponent<Engine::RectTransform>();
        auto pool = m_PoolRoot->AddComponent<Tarnwick::Core::GuiPool>();
        pool->pools = {
            Engine::New<Tarnwick::Core::BasicGuiPool>(m_Template->AddComponent<T>().template As<Engine::Component>())};
        pool->Construct(scene);
        return pool;
    }
    /// A pooled grid in a scroll view that fills `parent`.
    static Engine::Ref<Tarnwick::Core::GUIPooledGrid> PooledGridIn(Engine::GameObject& parent) {
        auto view = Engine::GameObject::Create("View", &parent.transform());
        auto rect = view->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0, 0.5f});
        auto scroll = view->AddComponent<Engine::ScrollRect>();
        auto content = Engine::GameObject::Create("Content", &view->transform());
        scroll->SetContent(content->AddComponent<Engine::RectTransform>());
        auto grid = content->AddComponent<Tarnwick::Core::GUIPooledGrid>();
        grid->SetScrollView(scroll);
        return grid;
    }

private:
    Engine::Ref<Engine::GameObject> m_PoolRoot, m_Template;
};

}  // namespace TaskCardTests
