#include "game/liveops/offers/kinds/Offer.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo::Offers {

Offer::Offer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
             Engine::Ref<KelvoIAPManager> iapManager, Engine::Ref<OffersManager> offersManager)
    : m_Offer(std::move(offer)),
      m_Rewards(std::move(rewards)),
      m_IapManager(std::move(iapManager)),
      m_OffersManager(offersManager) {}

std::string Offer::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize(offerName());
}

bool Offer::isProductInfoLoaded() const { return !formattedPrice().empty(); }

std::string Offer::formattedPrice() const {
    // The store logs an error for a price asked before it is ready.
    if (!m_IapManager || !m_IapManager->isInitialized()) return {};
    const auto product = m_IapManager->GetProductInformation(m_Offer->GetInApp(0));
    return product ? product->localizedPriceString : std::string();
}

void Offer::SetShowed() {
    if (auto manager = m_OffersManager.Lock()) manager->SetShowed(m_Offer->id());
}

int32_t Offer::remainingSeconds() const {
    return static_cast<int32_t>(std::min<int64_t>(m_Offer->remainingSeconds(), INT32_MAX));
}

}  // namespace Kelvo::Offers
