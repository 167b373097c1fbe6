/*
 * Fills the form fields of the objective, daily-task and hero-assembly commands as each is
 * constructed. Both objective commands write their place through one helper, so a claim and an
 * update name an objective with the same keys. The update also keeps values that stay out of the
 * form.
 */
#include "game/start/server/commands/objectives/ObjectiveCommands.h"

#include "engine/core/Log.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ClaimObjectiveCommand);
KELVO_REGISTER(UpdateObjectiveCommand);
KELVO_REGISTER(ClaimDailyTaskCommand);
KELVO_REGISTER(UpdateDailyTaskCommand);
KELVO_REGISTER(ClaimHeroAssemblyElementRewardCommand);
KELVO_REGISTER(HeroAssemblyShownCommand);

namespace {

// A key changed here changes for claims and updates alike.
void PostPlace(Tarnwick::Core::FormData& form, const ObjectivePlace& objective) {
    form["objectiveIndex"] = CommandText::Int(objective.objectiveIndex);
    form["operationId"] = objective.operationId;
    form["packId"] = objective.packId;
}

}  // namespace

ClaimObjectiveCommand::ClaimObjectiveCommand(const ObjectivePlace& objective) { PostPlace(postData, objective); }

// `place` is copied rather than moved because PostPlace reads it again in the body; the name and
// rewards are moved since nothing reads them afterwards.
UpdateObjectiveCommand::UpdateObjectiveCommand(Progress objective)
    : objectiveIndex(objective.place.objectiveIndex),
      operationId(objective.place.operationId),
      packId(objective.place.packId),
      objectiveIsCompleted(objective.isCompleted),
      objectiveIsClaimed(objective.isClaimed),
      objectiveAnalyticName(std::move(objective.analyticName)),
      objectiveTargetX(objective.targetX),
      objectiveRewards(std::move(objective.rewards)) {
    PostPlace(postData, objective.place);
    postData["value"] = CommandText::Int(objective.value);
}

// The index is posted unchanged, so the main task goes out as -1.
ClaimDailyTaskCommand::ClaimDailyTaskCommand(const std::string& taskType, int32_t taskIndex) : taskIndex(taskIndex) {
    postData["taskId"] = CommandText::Int(taskIndex);
    postData["taskType"] = taskType;
}

UpdateDailyTaskCommand::UpdateDailyTaskCommand(int32_t taskIndex, int32_t value, const std::string& taskType) {
    postData["taskId"] = CommandText::Int(taskIndex);
    postData["taskType"] = taskType;
    postData["value"] = CommandText::Int(value);
}

ClaimHeroAssemblyElementRewardCommand::ClaimHeroAssemblyElementRewardCommand(ElementType elementType) {
    // The element is posted by its enum name, not its number, so renaming an enumerator's
    // registered name alters the request.
    postData["element"] = Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(elementType));
    Engine::Log::Info("#Server# Claim Hero assembly operation Element reward Called");
}

}  // namespace Kelvo
