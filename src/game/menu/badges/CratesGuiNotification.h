#pragma once
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/ShopBadgeGates.h"

namespace Kelvo {

class CratesManager;

/// The crates whose free crate is ready to open, while the crates tab is open.
class CratesGuiNotification final : public CountedGuiNotification {
public:
    CratesGuiNotification(Engine::Ref<CratesManager> cratesManager, ShopBadgeGates gates,
                          Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<CratesManager> m_CratesManager;
    ShopBadgeGates m_Gates;
};

}  // namespace Kelvo
