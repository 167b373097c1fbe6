/*
 * Shows or hides both event-token counters together, by one unlock state read in Initialize.
 */
#include "game/menu/header/HeaderShopScreenWidget.h"

#include "engine/scene/GameObject.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderShopScreenWidget);

void HeaderShopScreenWidget::Initialize() {
    const bool eventsOpen = m_GameModesUnlockManager && !m_GameModesUnlockManager->isEventsLocked();
    // The braces copy the two references, not the objects behind them.
    for (const auto& counter : {m_PrimaryEventTokens, m_SecondaryEventTokens})
        if (counter) counter->SetActive(eventsOpen);
}

}  // namespace Kelvo
