#pragma once
#include "engine/core/Ref.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

namespace Alliances {
class AlliancePowerFightManager;
}

/// Tells the member on how many days in a row, up to yesterday, no submission reached the power fight.
class AlliancePowerFightMissedSubmissionsDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightMissedSubmissionsDialog>& type) {
        using D = AlliancePowerFightMissedSubmissionsDialog;
        type.Name("Kelvo::AlliancePowerFightMissedSubmissionsDialog")
            .Base<AllianceActivityDialog>()
            .Field("m_Message", &D::m_Message);
    }
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager) {
        m_Manager = std::move(manager.value);
    }

protected:
    void Initialize() override;

private:
    Engine::Ref<Engine::Text> m_Message;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
};

}  // namespace Kelvo
