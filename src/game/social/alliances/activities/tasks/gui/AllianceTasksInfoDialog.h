#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}

namespace Kelvo {

/// How alliance tasks work: tasks give points to the member and the alliance, the alliance's total opens tiers, and
/// a member claims a tier once his own points reach its threshold. Opens by itself at the first visit.
class AllianceTasksInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AllianceTasksInfoDialog>& type) {
        type.Name("Kelvo::AllianceTasksInfoDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_CloseButton", &AllianceTasksInfoDialog::m_CloseButton);
    }

protected:
    void FirstInitialize() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;

private:
    void OnClose();

    Engine::Ref<Engine::Button> m_CloseButton;
};

}  // namespace Kelvo
