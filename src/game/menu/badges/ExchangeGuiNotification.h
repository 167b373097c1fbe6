#pragma once
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/ShopBadgeGates.h"

namespace Kelvo {

class ExchangeManager;

/// The exchange's free spin is due, once the tutorials are over and the exchange tab is open.
class ExchangeGuiNotification final : public CountedGuiNotification {
public:
    ExchangeGuiNotification(Engine::Ref<ExchangeManager> exchange, ShopBadgeGates gates,
                            Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<ExchangeManager> m_Exchange;
    ShopBadgeGates m_Gates;
};

}  // namespace Kelvo
