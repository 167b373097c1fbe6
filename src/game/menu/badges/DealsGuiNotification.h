#pragma once
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/ShopBadgeGates.h"

namespace Kelvo {

class DealsManager;

/// Some deals store has a free deal still to take, once the tutorials are over and the deals tab is open.
class DealsGuiNotification final : public CountedGuiNotification {
public:
    DealsGuiNotification(Engine::Ref<DealsManager> dealsManager, ShopBadgeGates gates,
                         Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<DealsManager> m_DealsManager;
    ShopBadgeGates m_Gates;
};

}  // namespace Kelvo
