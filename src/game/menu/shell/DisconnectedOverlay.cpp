#include "game/menu/shell/DisconnectedOverlay.h"

#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(DisconnectedOverlay);

void DisconnectedOverlay::UpdateTitle(bool youDisconnected) {
    m_Title->SetText(localization->Localize(youDisconnected ? "ID_YouDisconnected" : "ID_OpponentDisconnected"));
    m_DescriptionId = youDisconnected ? "ID_YouLostConnection" : "ID_YourOpponentLostConnection";
    // The text now belongs to another description: the next time must be written whatever it is.
    m_Seconds = -1;
}

void DisconnectedOverlay::UpdateTime(int seconds, bool forced) {
    if (seconds == m_Seconds && !forced) return;
    m_Seconds = seconds;
    m_Text->SetText(localization->LocalizeFormat(m_DescriptionId, {Tarnwick::Core::NumberFormatting::Format(seconds)}));
}

}  // namespace Kelvo
