#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class GuiNotificationManager;
class InboxManager;
class TutorialManager;

/// The unread messages of the inbox, once the tutorials are over.
class InboxGuiNotification final : public GuiNotification {
public:
    InboxGuiNotification(Engine::Ref<InboxManager> inboxManager, Engine::Ref<TutorialManager> tutorialManager,
                         Engine::Weak<GuiNotificationManager> manager);

    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnMessagesChanged();

    Engine::Ref<InboxManager> m_InboxManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Weak<GuiNotificationManager> m_Manager;
};

}  // namespace Kelvo
