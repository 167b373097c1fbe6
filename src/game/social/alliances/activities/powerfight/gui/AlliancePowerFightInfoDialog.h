#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelvo {

/// How the power fight works: theme heroes' upgrades fill the pool, a daily submission counts for the alliance,
/// and the alliances of a group are ranked by their points. Opens by itself at the first visit.
class AlliancePowerFightInfoDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightInfoDialog>& type) {
        type.Name("Kelvo::AlliancePowerFightInfoDialog")
            .Base<AllianceActivityDialog>()
            .Field("m_PositionTexts", &AlliancePowerFightInfoDialog::m_PositionTexts);
    }

protected:
    void Initialize() override;

private:
    std::vector<Engine::Ref<Engine::Text>> m_PositionTexts;
};

}  // namespace Kelvo
