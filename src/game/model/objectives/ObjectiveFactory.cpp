#include "game/model/objectives/ObjectiveFactory.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/objectives/kinds/ObjectiveAlliances.h"
#include "game/model/objectives/kinds/ObjectiveArena.h"
#include "game/model/objectives/kinds/ObjectiveCampaignWins.h"
#include "game/model/objectives/kinds/ObjectiveHeroUpgrades.h"
#include "game/model/objectives/kinds/ObjectiveLiveOps.h"
#include "game/model/objectives/kinds/ObjectiveLogins.h"
#include "game/model/objectives/kinds/ObjectiveMissionEnds.h"
#include "game/model/objectives/kinds/ObjectivePlayerStates.h"
#include "game/model/objectives/kinds/ObjectiveProgressStates.h"
#include "game/model/objectives/kinds/ObjectiveRaids.h"
#include "game/model/objectives/kinds/ObjectiveRosterStates.h"
#include "game/model/objectives/kinds/ObjectiveSpendings.h"
#include "game/model/objectives/kinds/ObjectiveZones.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveFactory);

namespace {

using Maker = Engine::Ref<Objective> (*)(Engine::Container& container);

template <class Kind>
Engine::Ref<Objective> Make(Engine::Container& container) {
    return container.Create<Kind>();
}

struct Entry {
    const char* id;
    Maker make;
};

/// The kinds by the server's id, in the order the ids were introduced.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
        {"login", &Make<ObjectiveLogin>},
        {"loginConsecutive", &Make<ObjectiveLoginConsecutive>},
        {"evolveHeroes", &Make<ObjectiveEvolveHeroes>},
        {"consumeEnergy", &Make<ObjectiveConsumeEnergy>},
        {"dailyOps", &Make<ObjectiveDailyOps>},
        {"darkZoneStages", &Make<ObjectiveDarkZoneStage>},
        {"finishRaid", &Make<ObjectiveFinishRaid>},
        {"finishRaids", &Make<ObjectiveFinishRaids>},
        {"rushRaids", &Make<ObjectiveRushRaid>},
        {"openCrates", &Make<ObjectiveOpenCrates>},
        {"spinWheel", &Make<ObjectiveSpinWheel>},
        {"teamLevel", &Make<ObjectiveTeamLevel>},
        {"unlockHeroes", &Make<ObjectiveHeroesUnlocked>},
        {"heroLevel", &Make<ObjectiveHeroesLevel>},
        {"upgradeSkills", &Make<ObjectiveUpgradedSkills>},
        {"upgradeItems", &Make<ObjectiveUpgradedItems>},
        {"upgradeItemsLevel", &Make<ObjectiveUpgradedItemLevels>},
        {"finishCampaign", &Make<ObjectiveFinishCampaign>},
        {"finishHardCampaign", &Make<ObjectiveFinishHardCampaign>},
        {"reachDailyOps", &Make<ObjectiveReachDailyOps>},
        {"reachDarkZone", &Make<ObjectiveReachDarkZone>},
        {"arenaAttempts", &Make<ObjectiveArenaAttempts>},
        {"dailyOpExact", &Make<ObjectiveDailyOpExact>},
        {"unlockHeroesEachElement", &Make<ObjectiveUnlockHeroesEachElement>},
        {"unlockHeroesEachClass", &Make<ObjectiveUnlockHeroesEachClass>},
        {"unlockHeroesExactElement", &Make<ObjectiveUnlockHeroesExactElement>},
        {"unlockHeroesExactGrade", &Make<ObjectiveUnlockHeroesExactGrade>},
        {"unlockHeroesSomeFactions", &Make<ObjectiveUnlockHeroesSomeFactions>},
        {"darkZones", &Make<ObjectiveDarkZones>},
        {"darkZoneEarnBucks", &Make<ObjectiveDarkZoneEarnBucks>},
        {"darkZoneExactClass", &Make<ObjectiveDarkZoneExactClass>},
        {"arenaDefeatBoss", &Make<ObjectiveArenaBossDefeat>},
        {"arenaProgressExactTeamSize", &Make<ObjectiveArenaProgressExactTeamSize>},
        {"arenaWaves", &Make<ObjectiveArenaWaves>},
        {"arenaExactWave", &Make<ObjectiveArenaExactWave>},
        {"reachTotalHeroPower", &Make<ObjectiveReachTotalHeroPower>},
        {"reachSomeHeroPower", &Make<ObjectiveReachSomeHeroesPower>},
        {"finishRaidExactTeamSize", &Make<ObjectiveFinishRaidExactTeamSize>},
        {"finishRaidExactTeamElement", &Make<ObjectiveFinishRaidExactTeamElement>},
        {"finishRaidExactTeamFaction", &Make<ObjectiveFinishRaidExactTeamFaction>},
        {"finishRaidExactTeamWeapon", &Make<ObjectiveFinishRaidExactTeamWeapon>},
        {"completeOperation", &Make<ObjectiveCompleteOperation>},
        {"unlockHeroesFromFactions", &Make<ObjectiveUnlockHeroesFromFactions>},
        {"openEventCrates", &Make<ObjectiveOpenEventCrates>},
        {"collectEventPoints", &Make<ObjectiveCollectEventPoints>},
        {"claimEventTier", &Make<ObjectiveClaimEventTier>},
        {"collectEventTokens", &Make<ObjectiveCollectEventTokens>},
        {"objectiveAddHeroPower", &Make<ObjectiveAddHeroPower>},
        {"objectiveAddFactionHeroPower", &Make<ObjectiveAddFactionHeroPower>},
        {"objectiveAddTotalHeroPower", &Make<ObjectiveAddTotalHeroPower>},
        {"objectiveAddTotalFactionHeroPower", &Make<ObjectiveAddTotalFactionHeroPower>},
        {"collectFactionHeroCards", &Make<ObjectiveCollectFactionHeroCards>},
        {"playVersus", &Make<ObjectivePlayVersus>},
        {"upgradeHeroSkill", &Make<ObjectiveUpgradeHeroSkill>},
        {"upgradeItem", &Make<ObjectiveUpgradeItem>},
        {"winCampaign", &Make<ObjectiveWinCampaign>},
        {"winHardCampaign", &Make<ObjectiveWinHardCampaign>},
        {"submitIntel", &Make<ObjectiveSubmitIntel>},
        {"submitIntelRarity", &Make<ObjectiveSubmitIntelRarity>},
        {"breakHearts", &Make<ObjectiveBreakHearts>},
        {"breakHeartsRarity", &Make<ObjectiveBreakHeartsRarity>},
        {"consumeQWTs", &Make<ObjectiveConsumeQuickWinTickets>},
        {"killZombiesCampaign", &Make<ObjectiveKillZombiesCampaign>},
        {"killZombiesDarkZone", &Make<ObjectiveKillZombiesDarkZone>},
        {"killZombiesArena", &Make<ObjectiveKillZombiesArena>},
        {"killZombiesVersus", &Make<ObjectiveKillZombiesVersus>},
        {"killZombies", &Make<ObjectiveKillZombies>},
        {"destroyBarrels", &Make<ObjectiveDestroyBarrels>},
        {"addClassHeroPower", &Make<ObjectiveAddClassHeroPower>},
        {"addElementHeroPower", &Make<ObjectiveAddElementHeroPower>},
        {"collectClassHeroCards", &Make<ObjectiveCollectClassHeroCards>},
        {"collectElementHeroCards", &Make<ObjectiveCollectElementHeroCards>},
    };
    return table;
}

const std::unordered_map<std::string_view, Maker>& Cache() {
    static const std::unordered_map<std::string_view, Maker> cache = [] {
        std::unordered_map<std::string_view, Maker> byId;
        for (const Entry& entry : Table()) byId.emplace(entry.id, entry.make);
        return byId;
    }();
    return cache;
}

}  // namespace

Engine::Ref<Objective> ObjectiveFactory::Create(std::string_view objectiveId) const {
    const auto found = Cache().find(objectiveId);
    if (found == Cache().end()) {
        Engine::Log::Error("Can not find objective: {}", objectiveId);
        return {};
    }
    return found->second(*m_Container);
}

std::vector<std::string> ObjectiveFactory::ids() {
    std::vector<std::string> all;
    for (const Entry& entry : Table()) all.emplace_back(entry.id);
    return all;
}

}  // namespace Kelvo
