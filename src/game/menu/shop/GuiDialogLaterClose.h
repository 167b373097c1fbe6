#pragma once
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class CanvasGroup;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

/// The base of the dialogs that present a purchase or a reward and should not be dismissed at first sight: their
/// close control appears only after the delay that the player constants set, and until then the back key does
/// nothing. It is never shown by itself.
class GuiDialogLaterClose : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GuiDialogLaterClose>& type) {
        type.Name("Kelvo::GuiDialogLaterClose").Base<Tarnwick::Core::GUIDialog>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);

    /// How long the close control fades in once its delay has passed.
    static constexpr float kFadeSeconds = 0.2f;

    bool closeEnabled() const { return m_EnabledVariable; }

protected:
    /// Hides the group that holds the close control and shows it after the configured delay, or at once.
    void EnableButtonAfter(Engine::Ref<Engine::CanvasGroup> canvasGroup, bool instantShow);
    void OnBack() override;

private:
    Engine::Task<> EnableButtonAfterTask(Engine::Ref<Engine::CanvasGroup> canvasGroup);
    bool stillShown() const;

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationModule;
    float m_ButtonEnableTime = 0;
    bool m_EnabledVariable = false;
};

}  // namespace Kelvo
