#include "game/model/data/core/TutorialData.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/tables/missions/TutorialConfig.h"
#include "local/server/missions/MissionRewards.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/store/AllOrNothing.h"

// "endtutorial" and "endtutorialwithrewards": a tutorial is marked done, and its rewards are granted the first
// time only, however often its end is sent.
namespace Kelvo::Local {

namespace {

/// Marks the tutorial done; false when it was done before.
bool FinishTutorial(EndpointCall& call, const std::string& tutorialId) {
    auto tutorials = PlayerRecords::Load<TutorialDataRaw>(call, "tutorial");
    bool& done = tutorials->completedTutorials[tutorialId];
    if (done) return false;
    done = true;
    PlayerRecords::Store(call, "tutorial", *tutorials);
    return true;
}

/// The one reward set a menu step may be granted: the daily-task step's configured set; none for any other step.
std::string GrantableSet(EndpointCall& call, const std::string& tutorialId) {
    if (tutorialId != TutorialData::TUTORIAL_GUI_CLAIM_DAILY_TASKS_MISSION_ID) return {};
    auto set =
        PlayerRecords::Find<TutorialConfigRow>(call, "TutorialConfig", "dailyTaskRewardSet", &TutorialConfigRow::id);
    return set ? set->value() : std::string();
}

int EndTutorial(EndpointCall& call) {
    const std::string tutorialId = call.Field("tutId");
    if (tutorialId.empty()) return ResultCode::BadRequest;
    // The client names the set, but only the configured one is granted, and only with the step's first end. The
    // client showed and granted each of its rewards at the least it gives, so those are the amounts, not a roll.
    const std::string asked = call.Has("rewardSetId") ? call.Field("rewardSetId") : std::string();
    const std::string grantable = GrantableSet(call, tutorialId);
    if (!asked.empty() && asked != grantable) return ResultCode::BadRequest;
    // A set that cannot be granted leaves the step open, so a later end still brings its rewards.
    AllOrNothing end(call.database);
    if (FinishTutorial(call, tutorialId) && !asked.empty()) {
        MissionRewards rewards(call);
        if (!rewards.AddSetMinimum(asked)) return ResultCode::BadRequest;
        rewards.Grant();
    }
    end.Keep();
    return ResultCode::Success;
}

int EndTutorialWithRewards(EndpointCall& call) {
    const std::string tutorialId = call.Field("tutId");
    if (tutorialId.empty()) return ResultCode::BadRequest;
    MissionRewards rewards(call);
    if (FinishTutorial(call, tutorialId)) {
        auto set = PlayerRecords::Find<TutorialConfigRow>(call, "TutorialConfig", "rewardSet", &TutorialConfigRow::id);
        const std::string setId = set ? set->value() : std::string();
        rewards.RollSet(setId);
        rewards.AddHeroXp(setId, call.Field("heroId"), {});
        rewards.Grant();
    }
    call.reply["rewards"] = rewards.Reply();
    return ResultCode::Success;
}

const EndpointRegistration endTutorial("endtutorial", EndTutorial);
const EndpointRegistration endTutorialWithRewards("endtutorialwithrewards", EndTutorialWithRewards);

}  // namespace

}  // namespace Kelvo::Local
