#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class ExchangeManager;
class TutorialManager;

/// The exchange's free spin is due.
class ExchangeGuiNotification final : public CountedGuiNotification {
public:
    ExchangeGuiNotification(Engine::Ref<ExchangeManager> exchange, Engine::Ref<TutorialManager> tutorials,
                            Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<ExchangeManager> m_Exchange;
    Engine::Ref<TutorialManager> m_Tutorials;
};

}  // namespace Kelvo
