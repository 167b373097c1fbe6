#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

/// How the power fight works: theme heroes' upgrades fill the pool, a daily submission counts for the alliance,
/// and the alliances of a group are ranked by their points. Opens by itself at the first visit.
class AlliancePowerFightInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightInfoDialog>& type) {
        type.Name("Kelvo::AlliancePowerFightInfoDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_PositionTexts", &AlliancePowerFightInfoDialog::m_PositionTexts)
            .Field("m_CloseButton", &AlliancePowerFightInfoDialog::m_CloseButton);
    }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;

private:
    void OnClose();

    std::vector<Engine::Ref<Engine::Text>> m_PositionTexts;
    Engine::Ref<Engine::Button> m_CloseButton;
};

}  // namespace Kelvo
