#include "game/menu/badges/InboxGuiNotification.h"

#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

InboxGuiNotification::InboxGuiNotification(Engine::Ref<InboxManager> inboxManager,
                                           Engine::Ref<TutorialManager> tutorialManager,
                                           Engine::Weak<GuiNotificationManager> manager)
    : m_InboxManager(std::move(inboxManager)),
      m_TutorialManager(std::move(tutorialManager)),
      m_Manager(std::move(manager)) {}

int InboxGuiNotification::GetNotifications() const {
    if (!m_InboxManager || (m_TutorialManager && !m_TutorialManager->allTutorialsComplete())) return 0;
    return m_InboxManager->newMessages();
}

void InboxGuiNotification::ConnectEvents() {
    if (m_InboxManager) m_InboxManager->MessagesChanged.Add(this, &InboxGuiNotification::OnMessagesChanged);
}

void InboxGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_InboxManager) m_InboxManager->MessagesChanged.Remove(this, &InboxGuiNotification::OnMessagesChanged);
}

void InboxGuiNotification::OnMessagesChanged() {
    if (auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

}  // namespace Kelvo
