#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

namespace Offers {
class OffersManager;
}

/// The running offers the player has not been shown yet.
class OffersGuiNotification final : public CountedGuiNotification {
public:
    OffersGuiNotification(Engine::Ref<Offers::OffersManager> offers, Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<Offers::OffersManager> m_Offers;
};

}  // namespace Kelvo
