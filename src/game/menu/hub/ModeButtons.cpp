#include "game/menu/hub/ModeButtons.h"

#include <algorithm>
#include <string>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidsGameModeButton);
KELVO_REGISTER(DarkZoneGameModeButton);
KELVO_REGISTER(ArenaGameModeButton);
KELVO_REGISTER(DailyOpsGameModeButton);
KELVO_REGISTER(EventsGameModeButton);
KELVO_REGISTER(MultiplayerGameModeButton);

// Each open mode's line under its title. Until a mode's own data exists, the line is the one its mode gives when
// it has nothing on: no raid on offer, no stage, no arena running, no open category, no event, versus not loading.

// TODO(raids): count the raids of the raid data that have not started; a finished raid shows "ID_FinishedRaidsX",
// a running one its countdown "ID_RaidEndsInX" over a slider.
std::string RaidsGameModeButton::UnlockedText() const {
    return m_Localization ? m_Localization->LocalizeFormat("ID_RaidsAvailableX", {std::to_string(0)}) : std::string();
}

// TODO(zones): the current stage ("ID_CurrentStageXY") or, with the dark zone completed, its renewals and the
// abyssal zone's title; with no stage the line stays empty.
std::string DarkZoneGameModeButton::UnlockedText() const { return {}; }

// TODO(arena): the countdown to the next arena ("ID_NextArenaInX"), "ID_PlayArenaNow" or "ID_YourBest" with the
// wave or boss points, and the loading part while the arena data loads. Without the arena's definition there is
// no next arena time to count down to, and a countdown standing at nothing would mislead: the line stays empty.
std::string ArenaGameModeButton::UnlockedText() const { return {}; }

// TODO(zones): the element icons of the day's open categories beside the line.
std::string DailyOpsGameModeButton::UnlockedText() const {
    int32_t wins = 0;
    if (m_DailyOpsManager)
        for (ElementType type : m_DailyOpsManager->GetAvailableElementCategories())
            wins += std::max(0, m_DailyOpsManager->data()->GetRemainingWins(type));
    return m_Localization ? m_Localization->LocalizeFormat("ID_WinsAvailableX", {std::to_string(wins)}) : std::string();
}

// TODO(events): the running events ("ID_ActiveEventsX") or the countdown to the next one ("ID_NextEventInX").
std::string EventsGameModeButton::UnlockedText() const {
    return m_Localization ? m_Localization->Localize("ID_NoUpcomingEvents") : std::string();
}

// TODO(versus): an empty line and the loading part while the versus data loads.
std::string MultiplayerGameModeButton::UnlockedText() const {
    return m_Localization ? m_Localization->Localize("ID_DuelOtherPlayers") : std::string();
}

}  // namespace Kelvo
