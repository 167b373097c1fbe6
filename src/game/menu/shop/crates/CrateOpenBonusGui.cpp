/*
 * Fills the bonus panel's two hints once the shared base has taken the crate: hero cards granted
 * on the left, crates still to open on the right.
 */
#include "game/menu/shop/crates/CrateOpenBonusGui.h"

#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateData.h"

namespace Kelvo {

KELVO_REGISTER(CrateOpenBonusGui);

void CrateOpenBonusGui::Initialize(const CrateData& crate) {
    if (!InitializeContent(crate) || !m_Localization) return;
    // CrateName gets the same count, so number and name agree.
    const int32_t remaining = Remaining(crate);
    if (m_LeftHint)
        m_LeftHint->SetText(
            m_Localization->LocalizeFormat("ID_BonusRewardGetXHeroCards", {crate.serverDataForBonus()->bonusAmount}));
    if (m_RightHint)
        m_RightHint->SetText(
            m_Localization->LocalizeFormat("ID_OpenXMoreYForBonus", {remaining, CrateName(crate, remaining)}));
}

}  // namespace Kelvo
