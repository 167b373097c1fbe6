/*
 * Registers the concrete bonus classes and builds the texts of their lines. For increments,
 * SetData stores the figures and derives the unlimited flag and sort addition from them; the text
 * methods read these fields afresh at each call, so SetData has to come first. Without a
 * localization module the texts fall back to their ids.
 */
#include "game/model/vip/VipGuiBonus.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(VipGuiBonusInterstitialAdsOff);
KELVO_REGISTER(VipGuiBonusVipChat);
KELVO_REGISTER(VipGuiBonusNormalCampaignQuickPlayButton);
KELVO_REGISTER(VipGuiBonusHardCampaignQuickPlayButton);
KELVO_REGISTER(VipGuiBonusUnlimitedEnergyRecharge);
KELVO_REGISTER(VipGuiBonusAutoplayAbilityUse);
KELVO_REGISTER(VipGuiBonusAutoplayReload);
KELVO_REGISTER(VipGuiBonusSmarterAutoplayTargetingNecks);
KELVO_REGISTER(VipGuiBonusSmarterAutoplayTargetingHeads);
KELVO_REGISTER(VipGuiBonusAutoplaySpeedTwice);
KELVO_REGISTER(VipGuiBonusAutoplaySpeedThrice);
KELVO_REGISTER(VipGuiBonusDailyTickets);
KELVO_REGISTER(VipGuiBonusDailySpins);
KELVO_REGISTER(VipGuiBonusStoreRestock);
KELVO_REGISTER(VipGuiBonusBonusEnergy);
KELVO_REGISTER(VipGuiBonusHardMissionReset);
KELVO_REGISTER(VipGuiBonusRaidsReset);
KELVO_REGISTER(VipGuiBonusDarkZoneReset);
KELVO_REGISTER(VipGuiBonusBonusRaids);
KELVO_REGISTER(VipGuiBonusDailyMotivations);
KELVO_REGISTER(VipGuiBonusDailySkillPointsRefill);
KELVO_REGISTER(VipGuiBonusSkillPoints);
KELVO_REGISTER(VipGuiBonusDailyOpsReset);
KELVO_REGISTER(VipGuiBonusVersusTokenPoolSize);

std::string VipGuiBonus::Translate(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

std::string VipGuiBonusIncrement::text() const {
    // An increment of 0 or less is worded as unlimited, whatever the value is.
    const std::string increment = m_Increment < 1 ? Translate("ID_Unlimited") : NumberFormatting::FormatSigned(m_Increment);
    if (!m_Localization) return m_TextId;
    // The order of the arguments is fixed by the localized text: the coloured increment first,
    // then the plain value.
    return m_Localization->LocalizeFormat(m_TextId, {Coloured(increment), ValueText()});
}

std::string VipGuiBonusIncrement::currentText() const {
    if (!m_Localization) return m_CurrentTextId;
    return m_Localization->LocalizeFormat(m_CurrentTextId, {Coloured(ValueText())});
}

void VipGuiBonusIncrement::SetData(int level, int value, int increment) {
    vipLevel = level;
    m_Value = value;
    m_Increment = increment;
    m_IsInfinite = value < 0;
    // A negative value would sort before the finite ones, so unlimited counts as 500 instead.
    m_ValueSortAddition = m_IsInfinite ? 500 : value;
}

std::string VipGuiBonusIncrement::ValueText() const {
    // Only a negative value is unlimited; 0 is written as a number.
    return m_IsInfinite ? Translate("ID_Unlimited") : NumberFormatting::Format(m_Value);
}

std::string VipGuiBonusIncrement::Coloured(const std::string& text) const {
    // Wraps the text in a colour tag: 5 becomes <color=#FDE803>5</color>.
    return std::string("<color=") + kVipYellow + ">" + text + "</color>";
}

}  // namespace Kelvo
