#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/kinds/EventTokenPackOffer.h"
#include "game/liveops/offers/kinds/FirstInAppPackOffer.h"
#include "game/liveops/offers/kinds/HeroPackOffer.h"

namespace Kelvo {
class CampaignManager;
}  // namespace Kelvo

namespace Kelvo::Offers {

class Offer;
class OffersManager;
class StoreOffer;

/// Wraps each running store offer in the kind its record's type names; a type it does not know makes a plain offer.
class OffersFactory : public Engine::Object {
public:
    explicit OffersFactory(Engine::Ref<CampaignManager> campaignManager = {}, HeroPackOffer::Sources heroSources = {});

    /// What the first-purchase bonus watches, known once the offers manager has started.
    void SetFirstPurchaseSources(FirstInAppPackOffer::Sources sources) { m_FirstPurchaseSources = std::move(sources); }
    void SetPrimaryFaction(EventTokenPackOffer::PrimaryFaction primaryFaction) {
        m_PrimaryFaction = std::move(primaryFaction);
    }

    Engine::Ref<Offer> Create(const Engine::Ref<StoreOffer>& offer, const Engine::Ref<OffersManager>& manager) const;
    /// The starter pack of exactly two store offers: the one named "starterPack" first is the standard one,
    /// otherwise the second is; none for any other count.
    Engine::Ref<Offer> CreateStarterPack(const std::vector<Engine::Ref<StoreOffer>>& offers,
                                         const Engine::Ref<OffersManager>& manager) const;

    static bool IsStarterPack(const std::string& type) { return type == "StarterPackOffer"; }
    /// The hero packs of the offers table, as the hero trigger counts them.
    static bool IsConfigHeroPack(const std::string& type) {
        return type == "HeroPackOffer" || type == "UpgradedHeroPackOffer";
    }
    static bool IsHeroPack(const std::string& type) {
        return IsConfigHeroPack(type) || type == "EventHeroPackOffer" || type == "UpgradedEventHeroPackOffer";
    }
    /// The two hero packs a hero's unlocking ends.
    static bool IsUpgradedHeroPack(const Engine::Ref<Offer>& offer);

private:
    Engine::Ref<CampaignManager> m_CampaignManager;
    HeroPackOffer::Sources m_HeroSources;
    FirstInAppPackOffer::Sources m_FirstPurchaseSources;
    EventTokenPackOffer::PrimaryFaction m_PrimaryFaction;
};

}  // namespace Kelvo::Offers
