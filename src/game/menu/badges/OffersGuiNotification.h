#pragma once
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/ShopBadgeGates.h"

namespace Kelvo {

namespace Offers {
class OffersManager;
class StoreOffer;
}  // namespace Offers

/// The running offers the player has not been shown yet, while the offers tab is open.
class OffersGuiNotification final : public CountedGuiNotification {
public:
    OffersGuiNotification(Engine::Ref<Offers::OffersManager> offers, ShopBadgeGates gates,
                          Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnOfferTriggered(Engine::Ref<Offers::StoreOffer>) { Changed(); }

    Engine::Ref<Offers::OffersManager> m_Offers;
    ShopBadgeGates m_Gates;
};

}  // namespace Kelvo
