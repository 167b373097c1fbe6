#pragma once
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/ShopBadgeGates.h"

namespace Kelvo {

class FreeGoldManager;

/// The free gold is due, once the tutorials are over and the gold tab is open.
class GoldStoreGuiNotification final : public CountedGuiNotification {
public:
    GoldStoreGuiNotification(Engine::Ref<FreeGoldManager> freeGold, ShopBadgeGates gates,
                             Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<FreeGoldManager> m_FreeGold;
    ShopBadgeGates m_Gates;
};

}  // namespace Kelvo
