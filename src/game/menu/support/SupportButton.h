#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Kelvo::HelpShift {

class HelpShiftManager;

/// A button that opens the support desk: while the desk opens it cannot be pressed and shows its spinner. Whatever
/// ends the opening, a fault included, and the window closing, which cancels it, give the button back.
class SupportButton : public Engine::Component {
public:
    static void Describe(Engine::Type<SupportButton>& type) {
        type.Name("Kelvo::HelpShift::SupportButton")
            .Base<Engine::Component>()
            .Field("m_Button", &SupportButton::m_Button)
            .Field("m_Loading", &SupportButton::m_Loading);
    }
    void Construct(Engine::Ref<HelpShiftManager> helpShiftManager);

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClicked();
    Engine::Task<> Open(Engine::CancellationToken token);
    void Restore();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<HelpShiftManager> m_HelpShiftManager;
    std::optional<Engine::CancellationSource> m_TokenSource;
};

}  // namespace Kelvo::HelpShift
