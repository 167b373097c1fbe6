/*
 * Numbers the dialog's position texts from 1 in list order; an unset text is skipped without
 * shifting the numbers after it.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightInfoDialog.h"

#include <string>

#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightInfoDialog);

void AlliancePowerFightInfoDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    for (size_t i = 0; i < m_PositionTexts.size(); ++i)
        if (m_PositionTexts[i]) m_PositionTexts[i]->SetText(std::to_string(i + 1));
}

}  // namespace Kelvo
