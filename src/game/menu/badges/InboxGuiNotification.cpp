/*
 * Gives the inbox's number of new messages as a badge count, held at zero while tutorials are
 * still to be done, and follows the inbox's change event between ConnectEvents and Dispose.
 */
#include "game/menu/badges/InboxGuiNotification.h"

#include "game/menu/inbox/InboxManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

InboxGuiNotification::InboxGuiNotification(Engine::Ref<InboxManager> inboxManager,
                                           Engine::Ref<TutorialManager> tutorialManager,
                                           Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)),
      m_InboxManager(std::move(inboxManager)),
      m_TutorialManager(std::move(tutorialManager)) {}

int InboxGuiNotification::GetNotifications() const {
    // Without a tutorial manager the count is shown at once. Without an inbox it is zero.
    if (!m_InboxManager || (m_TutorialManager && !m_TutorialManager->allTutorialsComplete())) return 0;
    return m_InboxManager->newMessages();
}

void InboxGuiNotification::ConnectEvents() {
    if (m_InboxManager) Follow(m_InboxManager->MessagesChanged);
}

void InboxGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // Must name the same event as ConnectEvents, so an event followed there needs its counterpart
    // here.
    if (m_InboxManager) Unfollow(m_InboxManager->MessagesChanged);
}

}  // namespace Kelvo
