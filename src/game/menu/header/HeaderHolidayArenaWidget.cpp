/*
 * Shows the one token counter that matches the arena's link to an event cycle, as found when
 * Initialize runs.
 */
#include "game/menu/header/HeaderHolidayArenaWidget.h"

#include "engine/scene/GameObject.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/modes/arena/HolidayArenaLink.h"

namespace Kelvo {

KELVO_REGISTER(HeaderHolidayArenaWidget);
KELVO_REGISTER(HeaderHolidayArenaScreenWidget);
KELVO_REGISTER(HeaderHolidayArenaEndScreenWidget);

void HeaderHolidayArenaWidget::Initialize() {
    // Without a cycle manager the link is worked out from null; any connection but Primary or
    // Secondary hides both counters.
    const auto connection = HolidayArenaLink::Of(m_Cycles ? m_Cycles->data().get() : nullptr).connectionType;
    if (m_PrimaryEventTokens) m_PrimaryEventTokens->SetActive(connection == HolidayArenaLink::Connection::Primary);
    if (m_SecondaryEventTokens)
        m_SecondaryEventTokens->SetActive(connection == HolidayArenaLink::Connection::Secondary);
}

}  // namespace Kelvo
