/*
 * Shows one statistic with its present value and the gain of the next step. Both Initialize
 * overloads work out the gain and format the numbers, then leave the widgets to Show.
 */
#include "game/menu/heroes/detail/HeroDetailStatGUIRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(HeroDetailStatGUIRecord);

using Tarnwick::Core::NumberFormatting;

void HeroDetailStatGUIRecord::Show(const std::string& statName, const std::string& value, bool gain, bool isMax,
                                   const std::string& upgrade) {
    if (m_StatName) m_StatName->SetText(statName);
    if (m_Value) m_Value->SetText(value);
    if (m_Border) m_Border->SetColor(gain ? KelvoColors::greenUpgrade() : KelvoColors::black32());
    if (m_MaxPart) m_MaxPart->SetActive(isMax);
    if (m_UpgradePart) m_UpgradePart->SetActive(gain);
    // Without a gain the old text stays in place, and m_UpgradePart is switched off instead.
    if (gain && m_UpgradeValue) m_UpgradeValue->SetText(upgrade);
}

void HeroDetailStatGUIRecord::Initialize(const std::string& statName, int currentValue, int nextValue, bool isMax) {
    // The maximum outranks any difference. From 120 to 135 gives a gain of 15, but with isMax set,
    // or with 120 to 120, no gain is shown.
    const bool gain = !isMax && nextValue - currentValue > 0;
    Show(statName, NumberFormatting::Format(currentValue), gain, isMax,
         NumberFormatting::FormatSigned(nextValue - currentValue));
}

void HeroDetailStatGUIRecord::Initialize(const std::string& statName, float currentValue, float nextValue, bool isMax) {
    const bool gain = !isMax && nextValue - currentValue > 0;
    Show(statName, "x" + NumberFormatting::Format(currentValue), gain, isMax,
         NumberFormatting::FormatSignedRounded(nextValue - currentValue));
}

}  // namespace Kelvo
