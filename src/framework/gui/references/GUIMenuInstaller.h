#pragma once
#include "engine/scene/Component.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/startup/IInstaller.h"

namespace Engine {
class Container;
class Scene;
}  // namespace Engine

namespace Tarnwick::Core {

class GUIMenu;

/// Installs the menu beside it into its scene's container when the scene loads: the windows, the menu itself and
/// the scene's pool of UI elements; and unbinds everything when it goes.
class GUIMenuInstaller : public Engine::Component, public IInstaller {
public:
    static void Describe(Engine::Type<GUIMenuInstaller>& type) {
        type.Name("Tarnwick::Core::GUIMenuInstaller")
            .Base<Engine::Component>()
            .Interface<IInstaller>()
            .Field("guiPool", &GUIMenuInstaller::guiPool);
    }
    /// Makes every scene load run the menu installers of the loaded scene; once is enough.
    static void ListenToSceneLoads();

    void InstallBindings(Engine::Container& container) override;

    Engine::Ref<GuiPool> guiPool;

private:
    void OnDestroy() override;

    Engine::Ref<GUIMenu> m_Menu;
    Engine::Weak<Engine::Container> m_Container;
};

}  // namespace Tarnwick::Core
