/*
 * Turns a rule id from the event data into a new rule object. One constant table pairs each id
 * with a function that makes one class, and both the creation and the listing of ids read that
 * table. A created rule has had no record or event given to it yet, so the caller still has to run
 * its `Initialize` before it can score. To add a kind, include its header above and add one row
 * here.
 */
#include "game/liveops/events/rules/EventRulesFactory.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/inject/KindsOf.h"
#include "game/liveops/events/rules/ArenaRules.h"
#include "game/liveops/events/rules/CampaignRules.h"
#include "game/liveops/events/rules/CardRules.h"
#include "game/liveops/events/rules/CurrencyRules.h"
#include "game/liveops/events/rules/GrowthRules.h"
#include "game/liveops/events/rules/RaidRules.h"
#include "game/liveops/events/rules/ShopRules.h"
#include "game/liveops/events/rules/TitanRules.h"
#include "game/liveops/events/rules/VersusRules.h"
#include "game/liveops/events/rules/ZombieHuntRules.h"
#include "game/liveops/events/rules/ZoneRules.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRulesFactory);

namespace {

using Kinds = Engine::KindsOf<EventRule>;

// Creation and listing go through this one accessor, so an id that is listed is also one that can
// be looked up.
const Kinds& Table() {
    // A function-local static is built on the first call and then kept, so the table does not
    // depend on the order in which other files' statics are set up. The keys are written by hand
    // apart from each class's `GetId`, so a renamed id has to change in both places; the nanobot
    // rule, for instance, has "nanoBot" here and in its class.
    static const Kinds table = {
        {"campaignStar", &Kinds::Make<EventRuleCampaignStars>},
        {"campaign3Stars", &Kinds::Make<EventRuleCampaign3Stars>},
        {"hardCampaign3Stars", &Kinds::Make<EventRuleHardCampaign3Stars>},
        {"energyCampaign", &Kinds::Make<EventRuleEnergyNormalCampaign>},
        {"energyHardCampaign", &Kinds::Make<EventRuleEnergyHardCampaign>},
        {"eventRuleEnergyPerNormal", &Kinds::Make<EventRuleEnergyPerNormal>},
        {"eventRuleEnergyPerHard", &Kinds::Make<EventRuleEnergyPerHard>},
        {"eventRuleEnergyPerAny", &Kinds::Make<EventRuleEnergyPerAny>},
        {"zombieHunt", &Kinds::Make<EventZombieHunt>},
        {"zombieHuntHero", &Kinds::Make<EventZombieHuntHero>},
        {"zombieHuntHeroTier", &Kinds::Make<EventZombieHuntHeroTier>},
        {"zombieHuntGameMode", &Kinds::Make<EventZombieHuntGameMode>},
        {"zombieHuntDarkZone", &Kinds::Make<EventZombieHuntDarkZone>},
        {"zombieHuntAbyssalZone", &Kinds::Make<EventZombieHuntAbyssalZone>},
        {"zombieHuntCampaignNormal", &Kinds::Make<EventZombieHuntCampaignNormal>},
        {"zombieHuntCampaignHard", &Kinds::Make<EventZombieHuntCampaignHard>},
        {"arenaEnter", &Kinds::Make<EventRuleArenaEnter>},
        {"arenaCompleteWave", &Kinds::Make<EventRuleArenaCompleteWave>},
        {"arenaWinBoss", &Kinds::Make<EventRuleArenaWinBoss>},
        {"arenaHeroTier", &Kinds::Make<EventRuleArenaHeroTier>},
        {"versusWinMatch", &Kinds::Make<EventRuleVersusWinMatch>},
        {"versusHero", &Kinds::Make<EventRuleVersusHero>},
        {"versusHeroTier", &Kinds::Make<EventRuleVersusHeroTier>},
        {"versusSendZombies", &Kinds::Make<EventRuleVersusSendZombies>},
        {"titanBreakHeart", &Kinds::Make<EventRuleTitanBreakHeart>},
        {"darkZone", &Kinds::Make<EventRuleDarkZone>},
        {"darkZoneHero", &Kinds::Make<EventRuleDarkZoneHero>},
        {"darkZoneHeroTier", &Kinds::Make<EventRuleDarkZoneHeroTier>},
        {"darkZoneClass", &Kinds::Make<EventRuleDarkZoneClass>},
        {"darkZoneElement", &Kinds::Make<EventRuleDarkZoneElement>},
        {"darkZoneFaction", &Kinds::Make<EventRuleDarkZoneFaction>},
        {"darkZoneStage", &Kinds::Make<EventRuleDarkZoneStage>},
        {"darkZoneStageMission", &Kinds::Make<EventRuleDarkZoneStageMission>},
        {"startRaid", &Kinds::Make<EventRuleStartRaid>},
        {"finishRaid", &Kinds::Make<EventRuleFinishRaid>},
        {"finishRaidHero", &Kinds::Make<EventRuleFinishRaidHero>},
        {"finishRaidHeroTier", &Kinds::Make<EventRuleFinishRaidHeroTier>},
        {"finishRaidClass", &Kinds::Make<EventRuleFinishRaidClass>},
        {"finishRaidElement", &Kinds::Make<EventRuleFinishRaidElement>},
        {"finishRaidFaction", &Kinds::Make<EventRuleFinishRaidFaction>},
        {"arenaTicket", &Kinds::Make<EventRuleArenaTickets>},
        {"arenaToken", &Kinds::Make<EventRuleArenaToken>},
        {"darkZoneToken", &Kinds::Make<EventRuleDarkZoneToken>},
        {"gold", &Kinds::Make<EventRuleGold>},
        {"ticket", &Kinds::Make<EventRuleQuickWinTickets>},
        {"bucks", &Kinds::Make<EventRuleBucks>},
        {"titanIntel", &Kinds::Make<EventRuleTitanIntel>},
        {"heroCard", &Kinds::Make<EventRuleHeroCard>},
        {"heroCardElement", &Kinds::Make<EventRuleHeroCardElement>},
        {"heroCardClass", &Kinds::Make<EventRuleHeroCardClass>},
        {"heroCardFaction", &Kinds::Make<EventRuleHeroCardFaction>},
        {"itemCardGrade", &Kinds::Make<EventRuleItemCardGrade>},
        {"nanoBot", &Kinds::Make<EventRuleNanobots>},
        {"skillPoints", &Kinds::Make<EventRuleSkillPoints>},
        {"openCrate", &Kinds::Make<EventOpenCrateRule>},
        {"luckyStreak", &Kinds::Make<EventRuleLuckyStreak>},
    };
    // Returning a reference is sound because the static outlives the call.
    return table;
}

}  // namespace

// The caller must test the result, since an unknown id is reported through the log and an empty
// reference, not by throwing. "gold" makes an `EventRuleGold`, while "Gold" matches no row and
// comes back empty.
Engine::Ref<EventRule> EventRulesFactory::Create(const std::string& eventRuleType) const {
    // Both the row and the container are needed: the constructor's container defaults to none, and
    // a factory built that way ends in the same "Can not find" line even for an id the table has.
    if (const auto make = Table().Find(eventRuleType); make && m_Container) return make(*m_Container);
    Engine::Log::Error("EventRulesFactory Can not find {}", eventRuleType);
    return {};
}

// Needs no factory object and no container, because the table is static.
std::vector<std::string> EventRulesFactory::ids() { return Table().ids(); }

}  // namespace Kelvo::RegularEvents
