/*
 * Counts what waits for the player in the live events and reports a change whenever one of the
 * followed signals fires. The count is worked out anew from the events and the unlock data on each
 * call, so nothing has to be kept in step between signals. ConnectEvents and Dispose must name the
 * same signals.
 */
#include "game/menu/events/EventsGuiNotification.h"

#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/progress/EventProgressCoreManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

namespace Kelvo {

EventsGuiNotification::EventsGuiNotification(Engine::Ref<RegularEvents::EventsManager> events,
                                             Engine::Ref<GameModesUnlockManager> unlocks,
                                             Engine::Ref<EventProgressCoreManager> progress,
                                             Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)),
      m_Events(std::move(events)),
      m_Unlocks(std::move(unlocks)),
      m_Progress(std::move(progress)) {}

int EventsGuiNotification::GetNotifications() const {
    // Two claimable events out of five and an unseen unlock give 3. Missing events or unlock data
    // add nothing.
    int count = 0;
    if (m_Events && m_Events->data())
        for (const auto& [id, event] : m_Events->data()->events()) count += event->hasNotification() ? 1 : 0;
    const auto& unlocks = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (unlocks && unlocks->IsScreenUnlockNotification(GameModesGui::GameMode::Event)) ++count;
    return count;
}

void EventsGuiNotification::ConnectEvents() {
    // Leaving here keeps m_Data null, which tells Dispose that no handlers were added.
    if (!m_Events || !m_Events->data()) return;
    m_Data = m_Events->data();
    Follow(m_Data->EventsCreated);
    Follow(m_Events->EndRewardsClaimed);
    Follow(m_Events->EventStateChanged);
    // This signal carries arguments, so it goes through a handler of its own that drops them and
    // calls Changed.
    m_Events->TiersClaimed.Add(this, &EventsGuiNotification::OnTiersClaimed);
    if (m_Progress) Follow(m_Progress->EventReachedTier);
}

void EventsGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Data) return;
    // The handlers come off the data object they were put on, held in m_Data, and not off whatever
    // the manager holds by now. Clearing m_Data afterwards keeps a second Dispose from removing
    // them again.
    Unfollow(m_Data->EventsCreated);
    Unfollow(m_Events->EndRewardsClaimed);
    Unfollow(m_Events->EventStateChanged);
    m_Events->TiersClaimed.Remove(this, &EventsGuiNotification::OnTiersClaimed);
    if (m_Progress) Unfollow(m_Progress->EventReachedTier);
    m_Data = nullptr;
}

}  // namespace Kelvo
