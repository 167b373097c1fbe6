#include "game/menu/badges/HelpShiftGuiNotification.h"

#include "game/menu/support/HelpShiftManager.h"

namespace Kelvo {

HelpShiftGuiNotification::HelpShiftGuiNotification(Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                                                   Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_HelpShiftManager(std::move(helpShiftManager)) {}

int HelpShiftGuiNotification::GetNotifications() const {
    return m_HelpShiftManager ? m_HelpShiftManager->numberOfUnreadMessages() : 0;
}

void HelpShiftGuiNotification::ConnectEvents() {
    if (m_HelpShiftManager) Follow(m_HelpShiftManager->UnreadMessagesChanged);
}

void HelpShiftGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_HelpShiftManager) Unfollow(m_HelpShiftManager->UnreadMessagesChanged);
}

}  // namespace Kelvo
