/*
 * Declares a card that holds an offer and a rented record from Initialize until
 * BeforeReturnToPool, and refills the record when prices change in between.
 */
#pragma once
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Engine {
class RectTransform;
}
namespace Tarnwick::Core {
class GuiPool;
}
namespace Kelvo::Offers {
class Offer;
}

namespace Kelvo {

class KelvoIAPManager;
class OfferRecord;

/// A running offer's card: the shop's own offer card, rented into this one; its buttons buy.
class OfferFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    static void Describe(Engine::Type<OfferFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> kelvoIapManager);

    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;

private:
    void OnDestroy() override;
    void OnPricesUpdated(bool);
    void ConnectPrices(bool connect);

    Engine::Ref<Engine::RectTransform> m_ParentForRecord;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<Offers::Offer> m_Offer;
    // Borrowed from m_Pool, not created here; null means that Initialize has to rent one.
    Engine::Ref<OfferRecord> m_OfferRecord;
    // Changed only by ConnectPrices, and stays false when there is no purchase manager to connect
    // to.
    bool m_EventsConnected = false;
};

}  // namespace Kelvo
