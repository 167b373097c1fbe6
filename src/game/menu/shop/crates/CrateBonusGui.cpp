/*
 * Fills the part of a bonus panel that does not depend on the dialog around it. A deriving panel
 * calls InitializeContent first and goes on only if it returns true, then builds its own text from
 * Remaining and CrateName, and calls HideCard when it hides. The numbers come from the crate's
 * server data for the bonus, the names and pictures from its type preset, and either may be
 * absent.
 */
#include "game/menu/shop/crates/CrateBonusGui.h"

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

KELVO_REGISTER(CrateBonusGui);

void CrateBonusGui::Describe(Engine::Type<CrateBonusGui>& type) {
    type.Name("Kelvo::CrateBonusGui")
        .Base<Engine::Component>()
        .Field("m_Content", &CrateBonusGui::m_Content)
        .Field("m_Sunburst", &CrateBonusGui::m_Sunburst)
        .Field("m_BonusCrateCardHeroRewardGui", &CrateBonusGui::m_BonusCrateCardHeroRewardGui)
        .Field("m_Progress", &CrateBonusGui::m_Progress)
        .Field("m_ProgressText", &CrateBonusGui::m_ProgressText)
        .Field("m_CrateIcon", &CrateBonusGui::m_CrateIcon)
        .Field("m_CrateFactionIcon", &CrateBonusGui::m_CrateFactionIcon);
}

bool CrateBonusGui::InitializeContent(const CrateData& crate) {
    const auto& bonus = crate.serverDataForBonus();
    // Both conditions are needed: the code below reads through `bonus`, and so may a caller that
    // got true.
    const bool shown = crate.hasBonusReward() && bonus;
    if (m_Content) m_Content->SetActive(shown);
    if (!shown) return false;
    if (m_Sunburst) m_Sunburst->SetColor(KelvoColors::yellowSunburst());
    if (m_BonusCrateCardHeroRewardGui) m_BonusCrateCardHeroRewardGui->Initialize(crate, false);
    using Tarnwick::Core::NumberFormatting;
    // A step that needs no crates shows as complete rather than dividing by nothing.
    const float progress = bonus->bonusRequired > 0
                               ? static_cast<float>(bonus->bonusProgress) / static_cast<float>(bonus->bonusRequired)
                               : 1.f;
    // Clamped because progress may pass the requirement: 12 of 10 gives 1.2 and a full bar, while
    // the text below still reads 12 / 10.
    if (m_Progress) m_Progress->SetFillAmount(std::clamp(progress, 0.f, 1.f));
    if (m_ProgressText)
        m_ProgressText->SetText("<color=#71FFAD>" + NumberFormatting::Format(bonus->bonusProgress) + "</color> / " +
                                NumberFormatting::Format(bonus->bonusRequired));
    InitializeIcons(crate);
    return true;
}

int32_t CrateBonusGui::Remaining(const CrateData& crate) {
    const auto& bonus = crate.serverDataForBonus();
    // With 7 of 10 opened this gives 3. Progress beyond the requirement gives 0 rather than a
    // negative count, and so does a crate without bonus data.
    return bonus ? std::max(0, bonus->bonusRequired - bonus->bonusProgress) : 0;
}

std::string CrateBonusGui::CrateName(const CrateData& crate, int32_t remaining) const {
    const auto& preset = crate.crateType();
    // An empty name is the answer when there is no preset or no localization, so callers need no
    // check of their own.
    if (!preset || !m_Localization) return {};
    // A remainder of 0 takes the plural as well.
    return m_Localization->Localize(remaining == 1 ? preset->localizationId : preset->localizationIdPlural);
}

void CrateBonusGui::InitializeIcons(const CrateData& crate) {
    const auto& preset = crate.crateType();
    if (m_CrateIcon && preset) m_CrateIcon->SetSprite(preset->iconSpriteName);
    if (!m_CrateFactionIcon) return;
    // Whether the faction card shows depends on the class of the crate data, but its sprite
    // depends on the preset. An event crate with faction None therefore shows the card with the
    // sprite it already had.
    m_CrateFactionIcon->gameObject().SetActive(dynamic_cast<const EventCrateData*>(&crate) != nullptr);
    const auto eventPreset = preset.As<DataPresets::EventCrateTypePreset>();
    if (eventPreset && eventPreset->faction != Faction::None)
        m_CrateFactionIcon->SetSprite(FactionGui::GetBackgroundSpriteName(eventPreset->faction));
}

void CrateBonusGui::HideCard() {
    // The card was started by InitializeContent, so this is its counterpart.
    if (m_BonusCrateCardHeroRewardGui) m_BonusCrateCardHeroRewardGui->BeforeHide();
}

}  // namespace Kelvo
