/*
 * Fills one text line with a localized hint that names a player level, a VIP level or both, and
 * leaves the line as it was when the text or the localization is absent.
 */
#include "game/modes/raids/gui/RaidHintRecordGui.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

KELVO_REGISTER(RaidHintRecordGui);

void RaidHintRecordGui::Describe(Engine::Type<RaidHintRecordGui>& type) {
    type.Name("Kelvo::RaidHintRecordGui").Base<Engine::Component>().Field("m_Text", &RaidHintRecordGui::m_Text);
}

void RaidHintRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void RaidHintRecordGui::Initialize(int32_t playerLevelX, int32_t vipLevelY) {
    if (!m_Text || !m_Localization) return;
    const std::string level = Tarnwick::Core::NumberFormatting::Format(playerLevelX);
    const std::string vip = Tarnwick::Core::NumberFormatting::Format(vipLevelY);
    // The player level is tested first: Initialize(0, 3) names VIP 3 alone, Initialize(20, 0)
    // names level 20 alone, and Initialize(20, 3) passes both, level before VIP.
    m_Text->SetText(playerLevelX < 1 ? m_Localization->LocalizeFormat("ID_UnlockMoreRaidsReachVipX", {vip})
                    : vipLevelY < 1
                        ? m_Localization->LocalizeFormat("ID_UnlockMoreRaidsReachLevelX", {level})
                        : m_Localization->LocalizeFormat("ID_UnlockMoreRaidsReachLevelXVipY", {level, vip}));
}

}  // namespace Kelvo
