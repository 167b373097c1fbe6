/*
 * Turns store offers into offer kinds, picking the class by the type text of the record and
 * handing each kind the sources it reads. Create handles one store offer at a time;
 * CreateStarterPack joins two, which is why Create refuses that type. The first-purchase sources
 * and the primary faction arrive through setters, so they must be set before Create makes the
 * kinds that receive them.
 */
#include "game/liveops/offers/OffersFactory.h"

#include "engine/core/Log.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/kinds/DistrictPackOffer.h"
#include "game/liveops/offers/kinds/EventHeroPackOffer.h"
#include "game/liveops/offers/kinds/FactionMonthPackOffer.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/liveops/offers/kinds/StarterPackOffer.h"
#include "game/liveops/offers/kinds/UpgradedHeroPackOffer.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo::Offers {

OffersFactory::OffersFactory(Engine::Ref<CampaignManager> campaignManager, HeroPackOffer::Sources heroSources)
    : m_CampaignManager(std::move(campaignManager)), m_HeroSources(std::move(heroSources)) {}

Engine::Ref<Offer> OffersFactory::Create(const Engine::Ref<StoreOffer>& offer,
                                         const Engine::Ref<OffersManager>& manager) const {
    if (!offer) {
        Engine::Log::Error("Can not find null");
        return {};
    }
    // Read once and moved into whichever kind is made; each branch returns, so the moved list is
    // not used again.
    std::vector<Engine::Ref<GameReward>> rewards = offer->GetRewards(0);
    const std::string& type = offer->record().type;
    if (type == DistrictPackOffer::kType)
        return Engine::New<DistrictPackOffer>(offer, std::move(rewards), manager, m_CampaignManager);
    if (type == FactionMonthPackOffer::kType)
        return Engine::New<FactionMonthPackOffer>(offer, std::move(rewards), manager, m_HeroSources.powerFight);
    // Tested ahead of the fallback at the end, which would otherwise wrap half a starter pack as a
    // plain offer.
    if (IsStarterPack(type)) {
        Engine::Log::Warning("StarterPack should not be instantiated using this method");
        return {};
    }
    if (type == EventTokenPackOffer::kType)
        return Engine::New<EventTokenPackOffer>(offer, std::move(rewards), manager, m_PrimaryFaction);
    if (type == FirstInAppPackOffer::kType)
        return Engine::New<FirstInAppPackOffer>(offer, std::move(rewards), manager, m_FirstPurchaseSources);
    if (type == HeroPackOffer::kType)
        return Engine::New<HeroPackOffer>(offer, std::move(rewards), manager, m_HeroSources);
    if (type == UpgradedHeroPackOffer::kType)
        return Engine::New<UpgradedHeroPackOffer>(offer, std::move(rewards), manager, m_HeroSources);
    if (type == EventHeroPackOffer::kType)
        return Engine::New<EventHeroPackOffer>(offer, std::move(rewards), manager, m_HeroSources);
    if (type == EventUpgradedHeroPackOffer::kType)
        return Engine::New<EventUpgradedHeroPackOffer>(offer, std::move(rewards), manager, m_HeroSources);
    // The plain type passes without a word. An unknown one, say "SomeNewOffer", is logged and
    // still becomes a plain offer, so a type added to the data first does not make the offer
    // vanish.
    if (type != Offer::kType) Engine::Log::Warning("Can not find {} -> using Offer", type);
    return Engine::New<Offer>(offer, std::move(rewards), manager);
}

bool OffersFactory::IsUpgradedHeroPack(const Engine::Ref<Offer>& offer) {
    // Goes by the class Create made and not by the type text, so a new upgraded kind has to be
    // added here as well unless it derives from one of these two.
    return offer.As<UpgradedHeroPackOffer>() || offer.As<EventUpgradedHeroPackOffer>();
}

Engine::Ref<Offer> OffersFactory::CreateStarterPack(const std::vector<Engine::Ref<StoreOffer>>& offers,
                                                    const Engine::Ref<OffersManager>& manager) const {
    // A pack needs both halves. With one missing nothing is made, which is why the offers manager
    // lists starter packs even while they sleep.
    if (offers.size() != 2 || !offers[0] || !offers[1]) return {};
    const bool firstIsStandard = offers[0]->id() == StarterPackOffer::kStandardId;
    const auto& standard = firstIsStandard ? offers[0] : offers[1];
    const auto& exclusive = firstIsStandard ? offers[1] : offers[0];
    return Engine::New<StarterPackOffer>(standard, exclusive, standard->GetRewards(0), manager,
                                         m_HeroSources.powerFight);
}

}  // namespace Kelvo::Offers
