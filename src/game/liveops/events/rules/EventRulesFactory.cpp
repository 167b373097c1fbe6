#include "game/liveops/events/rules/EventRulesFactory.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "game/liveops/events/rules/CampaignRules.h"
#include "game/liveops/events/rules/CurrencyRules.h"
#include "game/liveops/events/rules/ZombieHuntRules.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRulesFactory);

namespace {

using Maker = Engine::Ref<EventRule> (*)(Engine::Container& container);

template <class Kind>
Engine::Ref<EventRule> Make(Engine::Container& container) {
    return container.Create<Kind>();
}

struct Entry {
    const char* id;
    Maker make;
};

// TODO(events): the arena, versus, titan, dark-zone, raid, card, crate, nanobot, skill-point and spin-wheel rules.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
        {"campaignStar", &Make<EventRuleCampaignStars>},
        {"campaign3Stars", &Make<EventRuleCampaign3Stars>},
        {"hardCampaign3Stars", &Make<EventRuleHardCampaign3Stars>},
        {"energyCampaign", &Make<EventRuleEnergyNormalCampaign>},
        {"energyHardCampaign", &Make<EventRuleEnergyHardCampaign>},
        {"eventRuleEnergyPerNormal", &Make<EventRuleEnergyPerNormal>},
        {"eventRuleEnergyPerHard", &Make<EventRuleEnergyPerHard>},
        {"eventRuleEnergyPerAny", &Make<EventRuleEnergyPerAny>},
        {"zombieHunt", &Make<EventZombieHunt>},
        {"zombieHuntHero", &Make<EventZombieHuntHero>},
        {"zombieHuntHeroTier", &Make<EventZombieHuntHeroTier>},
        {"zombieHuntGameMode", &Make<EventZombieHuntGameMode>},
        {"zombieHuntDarkZone", &Make<EventZombieHuntDarkZone>},
        {"zombieHuntAbyssalZone", &Make<EventZombieHuntAbyssalZone>},
        {"zombieHuntCampaignNormal", &Make<EventZombieHuntCampaignNormal>},
        {"zombieHuntCampaignHard", &Make<EventZombieHuntCampaignHard>},
        {"arenaTicket", &Make<EventRuleArenaTickets>},
        {"arenaToken", &Make<EventRuleArenaToken>},
        {"darkZoneToken", &Make<EventRuleDarkZoneToken>},
        {"gold", &Make<EventRuleGold>},
        {"ticket", &Make<EventRuleQuickWinTickets>},
        {"bucks", &Make<EventRuleBucks>},
        {"titanIntel", &Make<EventRuleTitanIntel>},
    };
    return table;
}

}  // namespace

Engine::Ref<EventRule> EventRulesFactory::Create(const std::string& eventRuleType) const {
    for (const Entry& entry : Table())
        if (eventRuleType == entry.id && m_Container) return entry.make(*m_Container);
    Engine::Log::Error("EventRulesFactory Can not find {}", eventRuleType);
    return {};
}

std::vector<std::string> EventRulesFactory::ids() {
    std::vector<std::string> ids;
    for (const Entry& entry : Table()) ids.emplace_back(entry.id);
    return ids;
}

}  // namespace Kelvo::RegularEvents
