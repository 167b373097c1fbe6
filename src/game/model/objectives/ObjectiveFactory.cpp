/*
 * Turns an objective id into a new objective. A fixed table pairs each id with a function that
 * makes one kind; Create looks the id up and calls that function with the factory's container,
 * which supplies the collaborators of the new object. Factories share the table and differ only in
 * their container. What Create returns cannot count yet: its Init still has to be called to bind a
 * record and, for a kind that listens to events, to subscribe.
 */
#include "game/model/objectives/ObjectiveFactory.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/inject/KindsOf.h"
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

using Kinds = Engine::KindsOf<Objective>;

/// The kinds by the server's id, in the order the ids were introduced.
const Kinds& Table() {
    // Built on the first call and shared from then on, which keeps it independent of the order in
    // which globals of other source files are set up. A new kind needs its header included above
    // and a row here. The ids are plain literals that do not follow from the class names:
    // "objectiveAddHeroPower" has a prefix that "addClassHeroPower" lacks, and "consumeQWTs" makes
    // ObjectiveConsumeQuickWinTickets. Near twins such as "finishRaid" and "finishRaids", or
    // "upgradeItem", "upgradeItems" and "upgradeItemsLevel", are separate kinds, so a slip in a
    // letter can select another kind without any error.
    static const Kinds table = {
        {"login", &Kinds::Make<ObjectiveLogin>},
        {"loginConsecutive", &Kinds::Make<ObjectiveLoginConsecutive>},
        {"evolveHeroes", &Kinds::Make<ObjectiveEvolveHeroes>},
        {"consumeEnergy", &Kinds::Make<ObjectiveConsumeEnergy>},
        {"dailyOps", &Kinds::Make<ObjectiveDailyOps>},
        {"darkZoneStages", &Kinds::Make<ObjectiveDarkZoneStage>},
        {"finishRaid", &Kinds::Make<ObjectiveFinishRaid>},
        {"finishRaids", &Kinds::Make<ObjectiveFinishRaids>},
        {"rushRaids", &Kinds::Make<ObjectiveRushRaid>},
        {"openCrates", &Kinds::Make<ObjectiveOpenCrates>},
        {"spinWheel", &Kinds::Make<ObjectiveSpinWheel>},
        {"teamLevel", &Kinds::Make<ObjectiveTeamLevel>},
        {"unlockHeroes", &Kinds::Make<ObjectiveHeroesUnlocked>},
        {"heroLevel", &Kinds::Make<ObjectiveHeroesLevel>},
        {"upgradeSkills", &Kinds::Make<ObjectiveUpgradedSkills>},
        {"upgradeItems", &Kinds::Make<ObjectiveUpgradedItems>},
        {"upgradeItemsLevel", &Kinds::Make<ObjectiveUpgradedItemLevels>},
        {"finishCampaign", &Kinds::Make<ObjectiveFinishCampaign>},
        {"finishHardCampaign", &Kinds::Make<ObjectiveFinishHardCampaign>},
        {"reachDailyOps", &Kinds::Make<ObjectiveReachDailyOps>},
        {"reachDarkZone", &Kinds::Make<ObjectiveReachDarkZone>},
        {"arenaAttempts", &Kinds::Make<ObjectiveArenaAttempts>},
        {"dailyOpExact", &Kinds::Make<ObjectiveDailyOpExact>},
        {"unlockHeroesEachElement", &Kinds::Make<ObjectiveUnlockHeroesEachElement>},
        {"unlockHeroesEachClass", &Kinds::Make<ObjectiveUnlockHeroesEachClass>},
        {"unlockHeroesExactElement", &Kinds::Make<ObjectiveUnlockHeroesExactElement>},
        {"unlockHeroesExactGrade", &Kinds::Make<ObjectiveUnlockHeroesExactGrade>},
        {"unlockHeroesSomeFactions", &Kinds::Make<ObjectiveUnlockHeroesSomeFactions>},
        {"darkZones", &Kinds::Make<ObjectiveDarkZones>},
        {"darkZoneEarnBucks", &Kinds::Make<ObjectiveDarkZoneEarnBucks>},
        {"darkZoneExactClass", &Kinds::Make<ObjectiveDarkZoneExactClass>},
        {"arenaDefeatBoss", &Kinds::Make<ObjectiveArenaBossDefeat>},
        {"arenaProgressExactTeamSize", &Kinds::Make<ObjectiveArenaProgressExactTeamSize>},
        {"arenaWaves", &Kinds::Make<ObjectiveArenaWaves>},
        {"arenaExactWave", &Kinds::Make<ObjectiveArenaExactWave>},
        {"reachTotalHeroPower", &Kinds::Make<ObjectiveReachTotalHeroPower>},
        {"reachSomeHeroPower", &Kinds::Make<ObjectiveReachSomeHeroesPower>},
        {"finishRaidExactTeamSize", &Kinds::Make<ObjectiveFinishRaidExactTeamSize>},
        {"finishRaidExactTeamElement", &Kinds::Make<ObjectiveFinishRaidExactTeamElement>},
        {"finishRaidExactTeamFaction", &Kinds::Make<ObjectiveFinishRaidExactTeamFaction>},
        {"finishRaidExactTeamWeapon", &Kinds::Make<ObjectiveFinishRaidExactTeamWeapon>},
        {"completeOperation", &Kinds::Make<ObjectiveCompleteOperation>},
        {"unlockHeroesFromFactions", &Kinds::Make<ObjectiveUnlockHeroesFromFactions>},
        {"openEventCrates", &Kinds::Make<ObjectiveOpenEventCrates>},
        {"collectEventPoints", &Kinds::Make<ObjectiveCollectEventPoints>},
        {"claimEventTier", &Kinds::Make<ObjectiveClaimEventTier>},
        {"collectEventTokens", &Kinds::Make<ObjectiveCollectEventTokens>},
        {"objectiveAddHeroPower", &Kinds::Make<ObjectiveAddHeroPower>},
        {"objectiveAddFactionHeroPower", &Kinds::Make<ObjectiveAddFactionHeroPower>},
        {"objectiveAddTotalHeroPower", &Kinds::Make<ObjectiveAddTotalHeroPower>},
        {"objectiveAddTotalFactionHeroPower", &Kinds::Make<ObjectiveAddTotalFactionHeroPower>},
        {"collectFactionHeroCards", &Kinds::Make<ObjectiveCollectFactionHeroCards>},
        {"playVersus", &Kinds::Make<ObjectivePlayVersus>},
        {"upgradeHeroSkill", &Kinds::Make<ObjectiveUpgradeHeroSkill>},
        {"upgradeItem", &Kinds::Make<ObjectiveUpgradeItem>},
        {"winCampaign", &Kinds::Make<ObjectiveWinCampaign>},
        {"winHardCampaign", &Kinds::Make<ObjectiveWinHardCampaign>},
        {"submitIntel", &Kinds::Make<ObjectiveSubmitIntel>},
        {"submitIntelRarity", &Kinds::Make<ObjectiveSubmitIntelRarity>},
        {"breakHearts", &Kinds::Make<ObjectiveBreakHearts>},
        {"breakHeartsRarity", &Kinds::Make<ObjectiveBreakHeartsRarity>},
        {"consumeQWTs", &Kinds::Make<ObjectiveConsumeQuickWinTickets>},
        {"killZombiesCampaign", &Kinds::Make<ObjectiveKillZombiesCampaign>},
        {"killZombiesDarkZone", &Kinds::Make<ObjectiveKillZombiesDarkZone>},
        {"killZombiesArena", &Kinds::Make<ObjectiveKillZombiesArena>},
        {"killZombiesVersus", &Kinds::Make<ObjectiveKillZombiesVersus>},
        {"killZombies", &Kinds::Make<ObjectiveKillZombies>},
        {"destroyBarrels", &Kinds::Make<ObjectiveDestroyBarrels>},
        {"addClassHeroPower", &Kinds::Make<ObjectiveAddClassHeroPower>},
        {"addElementHeroPower", &Kinds::Make<ObjectiveAddElementHeroPower>},
        {"collectClassHeroCards", &Kinds::Make<ObjectiveCollectClassHeroCards>},
        {"collectElementHeroCards", &Kinds::Make<ObjectiveCollectElementHeroCards>},
    };
    return table;
}

}  // namespace

// For "breakHearts" the lookup finds the maker of ObjectiveBreakHearts, and the result comes back
// as a reference to the base class, so callers work through the virtual methods of Objective. An
// id without a row, such as "winArena", takes the error branch.
Engine::Ref<Objective> ObjectiveFactory::Create(std::string_view objectiveId) const {
    const auto make = Table().Find(objectiveId);
    // An unknown id is not fatal: it costs a log line and yields an empty reference, so one entry
    // that the table lacks need not stop the loading of others. Callers have to test the result
    // before they call Init on it.
    if (!make) {
        Engine::Log::Error("Can not find objective: {}", objectiveId);
        return {};
    }
    // Needs the container given to the constructor, whose default is an empty reference. A factory
    // built without one can still reject unknown ids, since those return above, but it must not
    // get here with a known id.
    return make(*m_Container);
}

// Static, so the ids can be listed without a factory or a container. The list is returned by
// value, and a caller may sort or filter it without touching the table.
std::vector<std::string> ObjectiveFactory::ids() { return Table().ids(); }

}  // namespace Kelvo
