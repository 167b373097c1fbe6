/*
 * Works out the number on the titans' badge and reports a change whenever a followed titan changes
 * state. The counts are computed from the managers on each call, and a missing manager or missing
 * data counts as nothing to tell. ConnectEvents subscribes to the titans present at that moment,
 * and Dispose uses the same list to unsubscribe.
 */
#include "game/modes/titans/gui/TitanGuiNotification.h"

#include <algorithm>

#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

TitanGuiNotification::TitanGuiNotification(Engine::Ref<Alliances::AllianceManager> alliances,
                                           Engine::Ref<Alliances::TitansManager> titans,
                                           Engine::Ref<GameModesUnlockManager> unlocks,
                                           Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)),
      m_Alliances(std::move(alliances)),
      m_Titans(std::move(titans)),
      m_Unlocks(std::move(unlocks)) {}

bool TitanGuiNotification::InAlliance() const { return m_Alliances && m_Alliances->isInAlliance(); }

int TitanGuiNotification::TitansWithNews() const {
    if (!m_Titans || !m_Titans->data()) return 0;
    const auto& titans = m_Titans->data()->titans();
    return static_cast<int>(
        std::ranges::count_if(titans, [](const auto& titan) { return titan && titan->hasNotification(); }));
}

bool TitanGuiNotification::UnlockToTell() const {
    return m_Unlocks && m_Unlocks->data() &&
           m_Unlocks->data()->IsScreenUnlockNotification(GameModesUnlockManager::GameMode::Titan);
}

bool TitanGuiNotification::HasNotifications() const { return (InAlliance() && TitansWithNews() > 0) || UnlockToTell(); }

// In an alliance, two titans with news and an untold unlock give 3; the unlock adds one, however
// many titans have news.
int TitanGuiNotification::GetNotifications() const {
    if (!InAlliance()) return 0;
    return TitansWithNews() + (UnlockToTell() ? 1 : 0);
}

void TitanGuiNotification::ConnectEvents() {
    if (!m_Titans || !m_Titans->data()) return;
    // Keeps its own list, so that Dispose still reaches these titans after the manager's list has
    // changed.
    m_Followed = m_Titans->data()->titans();
    for (const auto& titan : m_Followed)
        if (titan) titan->StateChanged.Add(this, &TitanGuiNotification::OnStateChanged);
    // A titan's state is told as it stands when the badge starts to follow it.
    if (!m_Followed.empty()) Changed();
}

void TitanGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // The titans can live longer than the badge, and a handler left on one of them would call into
    // a badge that is gone.
    for (const auto& titan : m_Followed)
        if (titan) titan->StateChanged.RemoveAll(this);
    m_Followed.clear();
}

}  // namespace Kelvo
