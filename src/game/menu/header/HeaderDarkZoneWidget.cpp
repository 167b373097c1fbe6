/*
 * Picks which of two header counters is active each time Initialize runs.
 */
#include "game/menu/header/HeaderDarkZoneWidget.h"

#include "engine/scene/GameObject.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderDarkZoneWidget);

void HeaderDarkZoneWidget::Initialize() {
    const auto& data = m_DarkZoneManager ? m_DarkZoneManager->data() : nullptr;
    // Without a manager or its data the quick wins count as locked, so the stimulation packs show.
    const bool quickWinOpen = data && !data->isQuickWinLocked();
    if (m_QuickWinTickets) m_QuickWinTickets->SetActive(quickWinOpen);
    if (m_StimulationPacks) m_StimulationPacks->SetActive(!quickWinOpen);
}

}  // namespace Kelvo
