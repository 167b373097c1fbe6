#include "game/liveops/offers/kinds/HeroPackOffer.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "framework/core/utilities/ColorEx.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo::Offers {

HeroPackOffer::HeroPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                             Engine::Ref<OffersManager> offersManager, Sources sources)
    : HeroOffer(offer, std::move(rewards), std::move(offersManager)), m_Sources(std::move(sources)) {
    const auto& triggers = offer->triggers();
    const auto trigger = std::ranges::find(triggers, std::string(HeroOfferTrigger::kId), &OfferTriggerInfo::id);
    try {
        if (trigger != triggers.end()) {
            m_Trigger = HeroOfferTrigger::TriggerData::Parse(*trigger);
            m_HasTrigger = true;
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Offers Hero pack {}: {}", offer->id(), error.what());
    }
    if (!m_HasTrigger) {
        Engine::Log::Error("Offers Hero pack {} is missing trigger!", offer->id());
        return;
    }
    if (m_Sources.heroes) SetHero(m_Sources.heroes->FindHero(m_Trigger.heroId));
}

namespace {

constexpr Engine::Color kClear{0, 0, 0, 0};

}  // namespace

Engine::Color HeroPackOffer::backgroundStripeColor() const {
    if (!m_HasTrigger) return kClear;
    if (!hero()) return Offer::backgroundStripeColor();
    return Tarnwick::Core::ColorEx::ReplaceA(hero()->damageTypeColor(), preset().backgroundStripeColor.a);
}

Engine::Color HeroPackOffer::sunburstColor() const {
    if (!m_HasTrigger) return kClear;
    return hero() ? hero()->damageTypeColor() : Offer::sunburstColor();
}

bool HeroPackOffer::IsForMission(const IMission* mission) const {
    return m_HasTrigger && m_Trigger.IsForMission(hero().get(), mission);
}

bool HeroPackOffer::IsForMultiplayer(WeaponType weaponType) const {
    return m_HasTrigger && m_Trigger.IsForMultiplayer(hero().get(), weaponType);
}

bool HeroPackOffer::IsForPowerFight() const {
    return m_HasTrigger && hero() && m_Trigger.location == "All" && hero()->isLockedHero() && m_Sources.powerFight &&
           m_Sources.powerFight->HeroIsForThisPowerFight(*hero());
}

}  // namespace Kelvo::Offers
