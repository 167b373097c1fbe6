#include "game/menu/shop/crates/CrateOpenBonusGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/EventCrateData.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shop/crates/BonusCrateCardHeroRewardGui.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(CrateOpenBonusGui);

void CrateOpenBonusGui::Initialize(const CrateData& crate) {
    const auto& bonus = crate.serverDataForBonus();
    const bool shown = crate.hasBonusReward() && bonus;
    if (m_Content) m_Content->SetActive(shown);
    if (!shown) return;
    if (m_Sunburst) m_Sunburst->SetColor(KelvoColors::yellowSunburst());
    if (m_BonusCrateCardHeroRewardGui) m_BonusCrateCardHeroRewardGui->Initialize(crate, false);
    using Tarnwick::Core::NumberFormatting;
    // A step that needs no crates shows as complete rather than dividing by nothing.
    const float progress = bonus->bonusRequired > 0
                               ? static_cast<float>(bonus->bonusProgress) / static_cast<float>(bonus->bonusRequired)
                               : 1.f;
    if (m_Progress) m_Progress->SetFillAmount(std::clamp(progress, 0.f, 1.f));
    if (m_ProgressText)
        m_ProgressText->SetText("<color=#71FFAD>" + NumberFormatting::Format(bonus->bonusProgress) + "</color> / " +
                                NumberFormatting::Format(bonus->bonusRequired));
    InitializeIcons(crate);
    const auto& preset = crate.crateType();
    const int32_t remaining = std::max(0, bonus->bonusRequired - bonus->bonusProgress);
    if (!m_Localization || !preset) return;
    const std::string name =
        m_Localization->Localize(remaining == 1 ? preset->localizationId : preset->localizationIdPlural);
    if (m_LeftHint)
        m_LeftHint->SetText(m_Localization->LocalizeFormat("ID_BonusRewardGetXHeroCards", {bonus->bonusAmount}));
    if (m_RightHint) m_RightHint->SetText(m_Localization->LocalizeFormat("ID_OpenXMoreYForBonus", {remaining, name}));
}

void CrateOpenBonusGui::InitializeIcons(const CrateData& crate) {
    const auto& preset = crate.crateType();
    if (m_CrateIcon && preset) m_CrateIcon->SetSprite(preset->iconSpriteName);
    if (!m_CrateFactionIcon) return;
    m_CrateFactionIcon->gameObject().SetActive(dynamic_cast<const EventCrateData*>(&crate) != nullptr);
    const auto eventPreset = preset.As<DataPresets::EventCrateTypePreset>();
    if (eventPreset && eventPreset->faction != Faction::None)
        m_CrateFactionIcon->SetSprite(FactionGui::GetBackgroundSpriteName(eventPreset->faction));
}

void CrateOpenBonusGui::BeforeHide() {
    if (m_BonusCrateCardHeroRewardGui) m_BonusCrateCardHeroRewardGui->BeforeHide();
}

}  // namespace Kelvo
