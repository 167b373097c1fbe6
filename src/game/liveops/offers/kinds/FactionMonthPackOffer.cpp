/*
 * Builds a hero pack from two separate sources: the faction comes from its trigger, the hero from
 * its rewards, and the two are not compared. The constructor fixes both. The title then fills in
 * the faction's name, while the mission, versus and power fight checks judge the hero and succeed
 * only while the offer is active.
 */
#include "game/liveops/offers/kinds/FactionMonthPackOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/offers/triggers/FactionMonthPackOfferTrigger.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/missions/IMission.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo::Offers {

FactionMonthPackOffer::FactionMonthPackOffer(Engine::Ref<StoreOffer> offer,
                                             std::vector<Engine::Ref<GameReward>> rewards,
                                             Engine::Ref<OffersManager> offersManager,
                                             Engine::Ref<Alliances::AlliancePowerFightManager> powerFight)
    : HeroOffer(offer, std::move(rewards), std::move(offersManager)), m_PowerFight(std::move(powerFight)) {
    const auto& triggers = offer->triggers();
    const auto trigger =
        std::ranges::find(triggers, std::string(FactionMonthPackOfferTrigger::kId), &OfferTriggerInfo::id);
    // A missing trigger does not stop the setup: the faction stays `None`, the title is filled
    // with an empty name, and the hero is still looked up below.
    if (trigger == triggers.end())
        Engine::Log::Error("Offers Faction month bundle trigger was not found!");
    else
        m_Faction = ConfigParsing::GetFaction(trigger->param1, true);
    // `this->` is needed: the parameter `rewards` hides the accessor and has already been moved
    // from. A hero card that yields no hero is passed over, and the search goes on to the next
    // one.
    for (const auto& reward : this->rewards())
        if (const auto card = reward.As<GameRewardCard>(); card && card->isHeroCard())
            if (auto hero = card->hero()) {
                SetHero(std::move(hero));
                break;
            }
}

std::string FactionMonthPackOffer::FactionName(const Tarnwick::Core::LocalizationModule& localization) const {
    if (m_Faction == Faction::None) return {};
    const auto preset = FactionGui::GetDefinition(m_Faction);
    return preset ? localization.Localize(preset->localizationId) : std::string();
}

std::string FactionMonthPackOffer::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.LocalizeFormat(offerName(), {FactionName(localization)});
}

bool FactionMonthPackOffer::IsForMission(const IMission* mission) const {
    // `FitsMission` takes references, so hero and mission are tested before they are dereferenced;
    // a null mission gives false.
    return isActive() && hero() && mission && FitsMission(*hero(), *mission);
}

bool FactionMonthPackOffer::IsForMultiplayer(WeaponType weaponType) const {
    return isActive() && hero() && FitsVersus(*hero(), weaponType);
}

bool FactionMonthPackOffer::IsForPowerFight() const {
    return isActive() && hero() && m_PowerFight && m_PowerFight->HeroIsForThisPowerFight(*hero());
}

}  // namespace Kelvo::Offers
