/*
 * Shows the support desk's unread count as a badge number, which stays at zero until the tutorials
 * are complete.
 */
#include "game/menu/badges/HelpShiftGuiNotification.h"

#include "game/menu/support/HelpShiftManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

HelpShiftGuiNotification::HelpShiftGuiNotification(Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                                                   Engine::Ref<TutorialManager> tutorialManager,
                                                   Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)),
      m_HelpShiftManager(std::move(helpShiftManager)),
      m_TutorialManager(std::move(tutorialManager)) {}

int HelpShiftGuiNotification::GetNotifications() const {
    // A missing tutorial manager counts as tutorials complete, while a missing support manager
    // gives no badge at all.
    if (!m_HelpShiftManager || (m_TutorialManager && !m_TutorialManager->allTutorialsComplete())) return 0;
    return m_HelpShiftManager->numberOfUnreadMessages();
}

void HelpShiftGuiNotification::ConnectEvents() {
    if (!m_HelpShiftManager) return;
    Follow(m_HelpShiftManager->UnreadMessagesChanged);
    // Messages that were unread before this moment raise no event of their own, so the count is
    // announced once by hand.
    Changed();
}

void HelpShiftGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // Takes back the one event that ConnectEvents followed, under the same null check.
    if (m_HelpShiftManager) Unfollow(m_HelpShiftManager->UnreadMessagesChanged);
}

}  // namespace Kelvo
