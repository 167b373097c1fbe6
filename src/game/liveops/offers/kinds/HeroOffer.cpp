#include "game/liveops/offers/kinds/HeroOffer.h"

#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"

namespace Kelvo::Offers {

bool HeroOffer::FitsMission(const Hero& hero, const IMission& mission) {
    if (hero.classType() != mission.leaderType()) return false;
    if (dynamic_cast<const CampaignMission*>(&mission)) return hero.startTier() >= mission.requiredTier();
    if (dynamic_cast<const DailyOpMission*>(&mission)) return mission.element() == hero.damageType();
    return true;
}

bool HeroOffer::FitsVersus(const Hero& hero, WeaponType weaponType) {
    return (static_cast<int32_t>(hero.classType()) & ~static_cast<int32_t>(weaponType)) == 0;
}

}  // namespace Kelvo::Offers
