/*
 * Holds the rules that match a hero to a mission, a versus line-up or a power fight, and derives
 * record colours from the hero. The fit checks are static and take the hero as an argument, so a
 * derived kind can put its own conditions in front of them.
 */
#include "game/liveops/offers/kinds/HeroOffer.h"

#include "framework/core/utilities/ColorEx.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo::Offers {

bool HeroOffer::FitsMission(const Hero& hero, const IMission& mission) {
    // An arena's day asks for one trait of its heroes: a leader's weapon class, an element or a faction.
    if (dynamic_cast<const ArenaMission*>(&mission))
        return (mission.leaderType() == WeaponType::All || hero.classType() == mission.leaderType()) &&
               (mission.element() == ElementType::None || hero.damageType() == mission.element()) &&
               (mission.faction() == Faction::None || hero.faction() == mission.faction());
    // Outside the arena there is no wildcard: the hero's class must equal the leader type exactly.
    if (hero.classType() != mission.leaderType()) return false;
    // The required tier is a minimum: a start tier of 3 passes for a required 2 or 3, but not 4.
    if (dynamic_cast<const CampaignMission*>(&mission)) return hero.startTier() >= mission.requiredTier();
    if (dynamic_cast<const DailyOpMission*>(&mission)) return mission.element() == hero.damageType();
    return true;
}

bool HeroOffer::FitsVersus(const Hero& hero, WeaponType weaponType) {
    // Classes are compared as bits: hero 0b011 against line-up 0b001 leaves 0b010 and fails, while
    // hero 0b001 against 0b011 leaves 0 and fits.
    return (static_cast<int32_t>(hero.classType()) & ~static_cast<int32_t>(weaponType)) == 0;
}

bool HeroOffer::FitsPowerFight(const Hero& hero, const Alliances::AlliancePowerFightManager* powerFight) {
    return powerFight && powerFight->HeroIsForThisPowerFight(hero);
}

namespace {

constexpr Engine::Color kClear{0, 0, 0, 0};

}  // namespace

Engine::Color HeroOffer::HeroStripeColor(bool hasTrigger) const {
    if (!hasTrigger) return kClear;
    if (!m_Hero) return Offer::backgroundStripeColor();
    return Tarnwick::Core::ColorEx::ReplaceA(m_Hero->damageTypeColor(), preset().backgroundStripeColor.a);
}

Engine::Color HeroOffer::HeroSunburstColor(bool hasTrigger) const {
    if (!hasTrigger) return kClear;
    // Unlike the stripe, the rays keep the hero colour's own alpha.
    return m_Hero ? m_Hero->damageTypeColor() : Offer::sunburstColor();
}

}  // namespace Kelvo::Offers
