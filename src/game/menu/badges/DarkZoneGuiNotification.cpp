/*
 * Combines claimable stages, unplayed results and a newly opened mode into one Dark Zone count.
 * Each source is optional and a missing one adds nothing, so the others still count. The count is
 * read afresh at each query, with the selection's event as the signal followed here.
 */
#include "game/menu/badges/DarkZoneGuiNotification.h"

#include <algorithm>

#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"

namespace Kelvo {

DarkZoneGuiNotification::DarkZoneGuiNotification(Engine::Ref<DarkZoneManager> darkZone,
                                                 Engine::Ref<SelectDarkZoneManager> selection,
                                                 Engine::Ref<GameModesUnlockManager> unlocks,
                                                 Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)),
      m_DarkZone(std::move(darkZone)),
      m_Selection(std::move(selection)),
      m_Unlocks(std::move(unlocks)) {}

// Null stages are passed over, and missing data gives zero rather than an error.
int DarkZoneGuiNotification::ClaimableStages() const {
    if (!m_DarkZone || !m_DarkZone->data()) return 0;
    const auto& stages = m_DarkZone->data()->allStages();
    return static_cast<int>(
        std::ranges::count_if(stages, [](const auto& stage) { return stage && stage->isClaimable(); }));
}

// Stages count singly, the other two sources add at most one each: three claimable stages, a
// result to animate and an unseen screen give 5.
int DarkZoneGuiNotification::GetNotifications() const {
    int count = ClaimableStages();
    if (m_Selection && m_Selection->isSomethingToAnimate()) ++count;
    if (m_Unlocks && m_Unlocks->data() &&
        m_Unlocks->data()->IsScreenUnlockNotification(GameModesUnlockManager::GameMode::DarkZone))
        ++count;
    return count;
}

void DarkZoneGuiNotification::ConnectEvents() {
    if (m_Selection) Follow(m_Selection->NotificationChanged);
}

void DarkZoneGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // Undoes the Follow in ConnectEvents, under the same null check.
    if (m_Selection) Unfollow(m_Selection->NotificationChanged);
}

}  // namespace Kelvo
