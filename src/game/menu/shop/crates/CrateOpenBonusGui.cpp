#include "game/menu/shop/crates/CrateOpenBonusGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateData.h"
#include "game/menu/presets/CrateTypePreset.h"

namespace Kelvo {

KELVO_REGISTER(CrateOpenBonusGui);

void CrateOpenBonusGui::Initialize(const CrateData& crate) {
    const auto& bonus = crate.serverDataForBonus();
    const bool shown = crate.hasBonusReward() && bonus;
    if (m_Content) m_Content->SetActive(shown);
    if (!shown) return;
    using Tarnwick::Core::NumberFormatting;
    // A step that needs no crates shows as complete rather than dividing by nothing.
    const float progress = bonus->bonusRequired > 0
                               ? static_cast<float>(bonus->bonusProgress) / static_cast<float>(bonus->bonusRequired)
                               : 1.f;
    if (m_Progress) m_Progress->SetFillAmount(std::clamp(progress, 0.f, 1.f));
    if (m_ProgressText)
        m_ProgressText->SetText("<color=#71FFAD>" + NumberFormatting::Format(bonus->bonusProgress) + "</color> / " +
                                NumberFormatting::Format(bonus->bonusRequired));
    const auto& preset = crate.crateType();
    if (m_CrateIcon && preset) m_CrateIcon->SetSprite(preset->iconSpriteName);
    const int32_t remaining = std::max(0, bonus->bonusRequired - bonus->bonusProgress);
    if (!m_Localization || !preset) return;
    const std::string name =
        m_Localization->Localize(remaining == 1 ? preset->localizationId : preset->localizationIdPlural);
    if (m_LeftHint)
        m_LeftHint->SetText(m_Localization->LocalizeFormat("ID_BonusRewardGetXHeroCards", {bonus->bonusAmount}));
    if (m_RightHint) m_RightHint->SetText(m_Localization->LocalizeFormat("ID_OpenXMoreYForBonus", {remaining, name}));
}

}  // namespace Kelvo
