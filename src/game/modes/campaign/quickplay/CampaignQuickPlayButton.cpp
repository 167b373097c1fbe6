/*
 * Fills one quick-play button with its price for a whole batch of wins, and sets whether it can be
 * seen and pressed. Initialize shows the ticket and energy prices and SetQuickWinTutorial swaps
 * them for the free part, so the tutorial call has to come after Initialize or its effect is
 * undone.
 */
#include "game/modes/campaign/quickplay/CampaignQuickPlayButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(CampaignQuickPlayButton);

using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;

void CampaignQuickPlayButton::Initialize(int32_t numberOfWins, int32_t onePlayEnergyCost, int32_t remainingWins,
                                         bool isLocked, const std::string& vipLevelUnlockText, int32_t winCost,
                                         bool showAnimationEffect) {
    SetActive(m_TicketPart, true);
    SetActive(m_EnergyPart, true);
    SetActive(m_FreePart, false);
    m_Number = numberOfWins;
    SetText(m_NumberOfWins, "x" + NumberFormatting::Format(m_Number));
    // Both prices are for the whole batch: 3 wins at 2 tickets each show 6.
    SetText(m_TicketCost, NumberFormatting::Format(winCost * m_Number));
    SetText(m_EnergyCost, NumberFormatting::Format(onePlayEnergyCost * m_Number));
    const bool available = IsAvailable(remainingWins, numberOfWins);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(available ? 1.0f : 0.0f);
    // Only the remaining plays decide this; a VIP-locked button still takes clicks, which lets the
    // panel answer with its VIP notice.
    if (m_Button) m_Button->SetInteractable(available);
    SetActive(m_ButtonEffectAnimation, !isLocked && available && showAnimationEffect);
    SetActive(m_VipPart, isLocked);
    SetText(m_VipText, vipLevelUnlockText);
}

void CampaignQuickPlayButton::SetQuickWinTutorial() {
    SetActive(m_TicketPart, false);
    SetActive(m_EnergyPart, false);
    SetActive(m_FreePart, true);
}

}  // namespace Kelvo
