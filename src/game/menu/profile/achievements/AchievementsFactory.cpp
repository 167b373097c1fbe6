/*
 * Turns a kind's name into a running achievement counter. A single table pairs each name with a
 * function that makes the class, and both Create and kinds() read it, so the names listed are the
 * ones that can be made. Create makes the object from a container and then calls Init, which gives
 * it its id, target, bus and manager.
 */
#include "game/menu/profile/achievements/AchievementsFactory.h"

#include "engine/inject/Container.h"
#include "engine/inject/KindsOf.h"
#include "framework/core/events/EventAggregator.h"
#include "game/menu/profile/achievements/AchievementCounters.h"
#include "game/menu/profile/achievements/AchievementMissionTallies.h"
#include "game/menu/profile/achievements/AchievementsManager.h"

namespace Kelvo::Achievements {

KELVO_REGISTER(AchievementsFactory);

namespace {

using Kinds = Engine::KindsOf<Achievement>;

// Built on the first call and shared after that. A new kind needs an entry here to be creatable.
const Kinds& Table() {
    static const Kinds table = {
        {"win", &Kinds::Make<AchievementWin>},
        {"headshot", &Kinds::Make<AchievementHeadshot>},
        {"unlockHeroes", &Kinds::Make<AchievementUnlockHeroes>},
        {"upgradeHeroes", &Kinds::Make<AchievementUpgradeHeroes>},
        {"levelUpHeroes", &Kinds::Make<AchievementLevelUpHeroes>},
        {"evolveHeroes", &Kinds::Make<AchievementEvolveHeroes>},
        {"campaignNormalMissions", &Kinds::Make<AchievementCampaignNormalMissions>},
        {"campaignHardMissions", &Kinds::Make<AchievementCampaignHardMissions>},
        {"completeRaids", &Kinds::Make<AchievementCompleteRaids>},
        {"completeDarkZone", &Kinds::Make<AchievementCompleteDarkZone>},
        {"enterArena", &Kinds::Make<AchievementEnterArena>},
        {"enterVersus", &Kinds::Make<AchievementEnterVersus>},
        {"dailyOps", &Kinds::Make<AchievementDailyOps>},
        {"eliminateZombies", &Kinds::Make<AchievementEliminateZombies>},
        {"useAbilities", &Kinds::Make<AchievementUseAbilities>},
    };
    return table;
}

}  // namespace

// The kind picks the class, while the id and steps belong to the one achievement, so several
// achievements can share a kind with different targets.
Engine::Ref<Achievement> AchievementsFactory::Create(std::string_view kind, const std::string& id, int32_t steps,
                                                     Engine::Ref<Tarnwick::Core::EventAggregator> events,
                                                     Engine::Ref<AchievementsManager> manager) const {
    const auto make = Table().Find(kind);
    // An unknown kind gives an empty reference, so callers have to check the result.
    if (!make) return {};
    // The factory's own container is preferred; the project's one serves when none is set.
    auto achievement = make(m_Container ? *m_Container : Engine::Container::project());
    // Init subscribes, so the counter is already listening when it is returned, with its progress
    // at 0 until a loaded percentage is set.
    achievement->Init(std::move(events), std::move(manager), id, steps);
    return achievement;
}

std::vector<std::string> AchievementsFactory::kinds() { return Table().ids(); }

}  // namespace Kelvo::Achievements
