#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

class GUIReferences;
template <class T>
class GUIReference;

/// The menu object of a scene with a user interface: its direct children are the scene's windows. It binds them
/// into the scene's container, hands out fresh lazy references to them, and loads windows that no scene holds
/// from the list in "GUI References" when one is first asked for.
class GUIMenu : public Engine::Component {
public:
    static void Describe(Engine::Type<GUIMenu>& type) {
        type.Name("Tarnwick::Core::GUIMenu")
            .Base<Engine::Component>()
            .Field("guiReferences", &GUIMenu::m_GuiReferencesPath);
    }
    void Construct(Engine::Ref<GUIModule> guiModule) { m_GuiModule = std::move(guiModule); }

    /// Binds each direct child window under its class, in child order.
    void InstallBindings(Engine::Container& container);
    /// The child window of exactly this class, or none (logged).
    Engine::Ref<GUIWindow> GetExistingWindow(const std::type_info& type) const;

    /// A new reference on every call, resolved only when read.
    template <class T>
    Engine::Ref<GUIReference<T>> Reference() {
        return Engine::New<GUIReference<T>>(Engine::Ref<GUIMenu>(this), m_Container.Lock());
    }

    /// Loads a listed window's template, instantiates it under the menu with its members injected and gives its
    /// window; none when the class is not listed.
    template <class T>
    Engine::Task<Engine::Ref<T>> GetGuiAsync(Engine::Ref<Engine::Container> container) {
        Engine::Ref<Engine::GameObject> instance = co_await LoadWindowAsync(&typeid(T), std::move(container));
        co_return instance ? instance->GetComponent<T>() : Engine::Ref<T>();
    }

protected:
    void Start() override;

    Engine::Ref<GUIModule> m_GuiModule;

private:
    // Type descriptions live for the whole program, so the coroutine may keep a pointer to one.
    Engine::Task<Engine::Ref<Engine::GameObject>> LoadWindowAsync(const std::type_info* windowType,
                                                                  Engine::Ref<Engine::Container> container);
    const GUIReferences* guiReferences();

    Engine::Weak<Engine::Container> m_Container;
    std::vector<Engine::Weak<GUIWindow>> m_Windows;
    /// Where the list of window templates is read from.
    std::string m_GuiReferencesPath = "definitions/gui/GUI References";
    Engine::Ref<GUIReferences> m_GuiReferencesValue;
};

}  // namespace Tarnwick::Core
