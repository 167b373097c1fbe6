#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

namespace Alliances {
class AlliancePowerFightManager;
}

/// Tells the member on how many days in a row, up to yesterday, no submission reached the power fight.
class AlliancePowerFightMissedSubmissionsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightMissedSubmissionsDialog>& type) {
        using D = AlliancePowerFightMissedSubmissionsDialog;
        type.Name("Kelvo::AlliancePowerFightMissedSubmissionsDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_Message", &D::m_Message)
            .Field("m_CloseButton", &D::m_CloseButton);
    }
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager) {
        m_Manager = std::move(manager.value);
    }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;

private:
    void OnClose();

    Engine::Ref<Engine::Text> m_Message;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
};

}  // namespace Kelvo
