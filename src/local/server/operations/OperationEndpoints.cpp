#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/operations/OperationPlan.h"

// The operation packs' commands and claims. The client counts an objective and says its total with
// "updateobjective"; "claimobjective" credits the objective's stored rewards once it reached its target;
// "claimoperation" credits the operation's stored rewards once all its objectives were claimed, then its bonus,
// and answers the operation that comes next. Each names the pack, the operation and the objective's place, so that
// a command meant for an operation gone by changes nothing; a claim is paid once, also when it comes again.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "operationPacks";

int Refuse(const std::string& endpoint, const std::string& why) {
    Engine::Log::Warning("#LocalServer# refused {}: {}", endpoint, why);
    return ResultCode::BadRequest;
}

/// The named pack while it holds an active operation; none otherwise.
OperationPackDataRaw* NamedPack(OperationPacksDataRaw& record, const std::string& packId) {
    const auto pack = record.operationPacks.find(packId);
    if (pack == record.operationPacks.end() || !pack->second || !pack->second->activeOperation) return nullptr;
    return pack->second.get();
}

bool Ended(const EndpointCall& call, const OperationPackDataRaw& pack) {
    return !OperationPlan::TakesCommands(call, pack.endTimeStamp);
}

/// The active operation of the pack when it is the named one; none otherwise.
OperationDataRaw* NamedOperation(OperationPackDataRaw* pack, const std::string& operationId) {
    if (!pack) return nullptr;
    OperationDataRaw* operation = pack->activeOperation.get();
    return std::to_string(operation->operationId) == operationId ? operation : nullptr;
}

ObjectiveDataRaw* NamedObjective(OperationPackDataRaw* pack, const Engine::Json& fields) {
    OperationDataRaw* operation = NamedOperation(pack, MissionForms::Text(fields, "operationId"));
    const auto index = MissionForms::Int(MissionForms::Text(fields, "objectiveIndex"));
    if (!operation || !index || *index < 0 || *index >= static_cast<int32_t>(operation->objectives.size()))
        return nullptr;
    return operation->objectives[static_cast<size_t>(*index)].get();
}

/// The kind whose count the client starts again: the days played in a row.
constexpr const char* kRestartingKind = "loginConsecutive";

int UpdateObjective(EndpointCall& call, const Engine::Json& fields) {
    auto record = PlayerRecords::Load<OperationPacksDataRaw>(call, kSection);
    OperationPackDataRaw* pack = NamedPack(*record, MissionForms::Text(fields, "packId"));
    ObjectiveDataRaw* objective = NamedObjective(pack, fields);
    const auto value = MissionForms::Int(MissionForms::Text(fields, "value"));
    if (!value || *value < 0) return ResultCode::BadRequest;
    if (pack && Ended(call, *pack)) return Refuse("updateobjective", "pack ended");
    // The value is the client's total: never past the target, and never lowered, but for a run of days in a row
    // that a missed day broke, which counts from one again.
    if (!objective || objective->claimed() || *value == objective->current()) return ResultCode::Success;
    if (*value < objective->current() && objective->objectiveType != kRestartingKind) return ResultCode::Success;
    objective->SetCurrent(std::min(*value, objective->targetX()));
    PlayerRecords::Store(call, kSection, *record);
    return ResultCode::Success;
}

int ClaimObjective(EndpointCall& call, const Engine::Json& fields) {
    auto record = PlayerRecords::Load<OperationPacksDataRaw>(call, kSection);
    OperationPackDataRaw* pack = NamedPack(*record, MissionForms::Text(fields, "packId"));
    ObjectiveDataRaw* objective = NamedObjective(pack, fields);
    if (!objective) return Refuse("claimobjective", "no such objective");
    // A claim that came again is answered as the first one was, also once the pack has ended.
    if (objective->claimed()) return ResultCode::Success;
    if (Ended(call, *pack)) return Refuse("claimobjective", "pack ended");
    if (objective->current() < objective->targetX()) return Refuse("claimobjective", "objective not reached");
    // All or nothing: a reward that cannot be granted leaves the objective unclaimed.
    RewardCredits credits(call);
    if (!credits.CreditAll(objective->rewards())) return Refuse("claimobjective", "rewards cannot be granted");
    objective->SetClaimed(true);
    PlayerRecords::Store(call, kSection, *record);
    credits.Save();
    return ResultCode::Success;
}

/// Pays the operation's rewards, or its bonus, when they are due; all or nothing.
bool PayOperation(RewardCredits& credits, OperationDataRaw& operation, bool bonus) {
    const bool allClaimed = std::ranges::all_of(operation.objectives, [](const auto& o) { return o && o->claimed(); });
    const bool claimable = bonus ? operation.claimed && !operation.bonusRewards.empty() : allClaimed;
    if (!claimable) return false;
    const bool granted = credits.CreditAll(
        bonus ? operation.bonusRewards : operation.rewards.value_or(std::vector<Engine::Ref<DatabaseReward>>{}));
    if (!granted) return false;
    (bonus ? operation.claimedBonusRewards : operation.claimed) = true;
    return true;
}

/// What follows a paid operation: itself in its bonus phase, the pack's next operation, or none after the last.
Engine::Ref<OperationDataRaw> NextOf(EndpointCall& call, OperationPackDataRaw& pack) {
    const auto& operation = *pack.activeOperation;
    if (operation.claimed && !operation.bonusRewards.empty() && !operation.claimedBonusRewards)
        return pack.activeOperation;
    auto next = OperationPlan::NewOperation(call, pack.packId, operation.operationId + 1);
    if (next) pack.activeOperation = next;
    return next;
}

int ClaimOperation(EndpointCall& call) {
    auto record = PlayerRecords::Load<OperationPacksDataRaw>(call, kSection);
    const std::string packId = call.Field("packId");
    OperationPackDataRaw* stored = NamedPack(*record, packId);
    if (!stored) return Refuse("claimoperation", "no pack " + packId);
    OperationDataRaw* operation = NamedOperation(stored, call.Field("operationId"));
    // A claim that came again after the pack moved on pays nothing and answers where the pack stands, as the first
    // answer did, also once the pack has ended.
    if (!operation) {
        call.reply["operation"] = RecordJson(*stored->activeOperation);
        return ResultCode::Success;
    }
    const bool bonus = MissionForms::Flag(call.Field("isBonus"));
    if (bonus ? operation->claimedBonusRewards : operation->claimed) {
        call.reply["operation"] = RecordJson(*stored->activeOperation);
        return ResultCode::Success;
    }
    if (Ended(call, *stored)) return Refuse("claimoperation", "pack ended");
    RewardCredits credits(call);
    if (!PayOperation(credits, *operation, bonus))
        return Refuse("claimoperation", "operation " + call.Field("operationId") + " cannot be claimed");
    if (const auto next = NextOf(call, *stored)) call.reply["operation"] = RecordJson(*next);
    PlayerRecords::Store(call, kSection, *record);
    credits.Save();
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddCommand("updateobjective", UpdateObjective),
                         ServerEndpoints::AddCommand("claimobjective", ClaimObjective), true);
const EndpointRegistration claimOperation("claimoperation", ClaimOperation);

}  // namespace

}  // namespace Kelvo::Local
