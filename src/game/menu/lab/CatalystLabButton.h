#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"

namespace Engine {
class Button;
}
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CatalystLabDialog;
class TutorialManager;

/// The way into the catalyst lab from the hero screens, shown once the player has been through the lab's
/// tutorial step.
class CatalystLabButton : public Engine::Component {
public:
    static void Describe(Engine::Type<CatalystLabButton>& type);
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    bool isOpen() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClicked();
    Engine::Task<> ShowLab();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Look;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<Tarnwick::Core::GUIReference<CatalystLabDialog>> m_CatalystLabDialog;
    bool m_Hooked = false;
};

}  // namespace Kelvo
