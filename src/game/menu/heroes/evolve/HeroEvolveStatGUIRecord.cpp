/*
 * Fills one celebration row with either an old and a new value or a line of text. The Initialize
 * overloads differ in the text they set and in how far right the name may reach: an anchor of 0.5
 * leaves half the row to the numbers, 1 gives the text the full width.
 */
#include "game/menu/heroes/evolve/HeroEvolveStatGUIRecord.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(HeroEvolveStatGUIRecord);

void HeroEvolveStatGUIRecord::SetNameRightAnchor(float x) {
    if (!m_StatName) return;
    auto& rect = m_StatName->rectTransform();
    rect.SetAnchorMax({x, rect.anchorMax().y});
}

void HeroEvolveStatGUIRecord::Initialize(const std::string& statName, int oldValue, int newValue) {
    PlayerLevelUpStatGUIRecord::Initialize(statName, oldValue, newValue);
    SetNameRightAnchor(0.5f);
}

void HeroEvolveStatGUIRecord::Initialize(const std::string& statName, float oldValue, float newValue) {
    using Tarnwick::Core::NumberFormatting;
    SetTexts(statName, "x" + NumberFormatting::Format(oldValue), "x" + NumberFormatting::Format(newValue));
    SetNameRightAnchor(0.5f);
}

void HeroEvolveStatGUIRecord::Initialize(const std::string& information) {
    if (m_StatName) m_StatName->SetText(information);
    SetNameRightAnchor(1);
    // Emptied because a row used before may still hold the numbers of an earlier Initialize.
    if (m_OldValue) m_OldValue->SetText("");
    if (m_NewValue) m_NewValue->SetText("");
    m_WithValues = false;
}

}  // namespace Kelvo
