#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class InboxManager;
class TutorialManager;

/// The unread messages of the inbox, once the tutorials are over.
class InboxGuiNotification final : public CountedGuiNotification {
public:
    InboxGuiNotification(Engine::Ref<InboxManager> inboxManager, Engine::Ref<TutorialManager> tutorialManager,
                         Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<InboxManager> m_InboxManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
};

}  // namespace Kelvo
