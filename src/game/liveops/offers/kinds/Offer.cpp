#include "game/liveops/offers/kinds/Offer.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo::Offers {

Offer::Offer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
             Engine::Ref<OffersManager> offersManager)
    : m_Offer(std::move(offer)), m_Rewards(std::move(rewards)), m_OffersManager(offersManager) {}

std::string Offer::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize(offerName());
}

void Offer::SetShowed() {
    if (auto manager = m_OffersManager.Lock()) manager->SetShowed(m_Offer->id());
}

int32_t Offer::remainingSeconds() const {
    return static_cast<int32_t>(std::min<int64_t>(m_Offer->remainingSeconds(), INT32_MAX));
}

}  // namespace Kelvo::Offers
