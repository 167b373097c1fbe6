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

/// The active operation of the named pack when it is the named one; none otherwise.
OperationDataRaw* NamedOperation(OperationPacksDataRaw& record, const std::string& packId,
                                 const std::string& operationId) {
    const auto pack = record.operationPacks.find(packId);
    if (pack == record.operationPacks.end() || !pack->second || !pack->second->activeOperation) return nullptr;
    OperationDataRaw* operation = pack->second->activeOperation.get();
    return std::to_string(operation->operationId) == operationId ? operation : nullptr;
}

ObjectiveDataRaw* NamedObjective(OperationPacksDataRaw& record, const Engine::Json& fields) {
    OperationDataRaw* operation =
        NamedOperation(record, MissionForms::Text(fields, "packId"), MissionForms::Text(fields, "operationId"));
    const auto index = MissionForms::Int(MissionForms::Text(fields, "objectiveIndex"));
    if (!operation || !index || *index < 0 || *index >= static_cast<int32_t>(operation->objectives.size()))
        return nullptr;
    return operation->objectives[static_cast<size_t>(*index)].get();
}

int UpdateObjective(EndpointCall& call, const Engine::Json& fields) {
    auto record = PlayerRecords::Load<OperationPacksDataRaw>(call, kSection);
    ObjectiveDataRaw* objective = NamedObjective(*record, fields);
    const auto value = MissionForms::Int(MissionForms::Text(fields, "value"));
    if (!value || *value < 0) return ResultCode::BadRequest;
    // The value is the client's total: never lowered, never past the target.
    if (!objective || objective->claimed() || *value <= objective->current()) return ResultCode::Success;
    objective->SetCurrent(std::min(*value, objective->targetX()));
    PlayerRecords::Store(call, kSection, *record);
    return ResultCode::Success;
}

int ClaimObjective(EndpointCall& call, const Engine::Json& fields) {
    auto record = PlayerRecords::Load<OperationPacksDataRaw>(call, kSection);
    ObjectiveDataRaw* objective = NamedObjective(*record, fields);
    if (!objective) return Refuse("claimobjective", "no such objective");
    if (objective->claimed()) return ResultCode::Success;
    if (objective->current() < objective->targetX()) return Refuse("claimobjective", "objective not reached");
    objective->SetClaimed(true);
    RewardCredits credits(call);
    const bool granted = credits.CreditAll(objective->rewards());
    PlayerRecords::Store(call, kSection, *record);
    credits.Save();
    return granted ? ResultCode::Success : ResultCode::BadRequest;
}

enum class Payment { Paid, AlreadyPaid, NotClaimable };

/// Pays the operation's rewards, or its bonus, once.
Payment PayOperation(RewardCredits& credits, OperationDataRaw& operation, bool bonus) {
    if (bonus ? operation.claimedBonusRewards : operation.claimed) return Payment::AlreadyPaid;
    const bool allClaimed = std::ranges::all_of(operation.objectives, [](const auto& o) { return o && o->claimed(); });
    const bool claimable = bonus ? operation.claimed && !operation.bonusRewards.empty() : allClaimed;
    if (!claimable) return Payment::NotClaimable;
    (bonus ? operation.claimedBonusRewards : operation.claimed) = true;
    const bool granted = credits.CreditAll(
        bonus ? operation.bonusRewards : operation.rewards.value_or(std::vector<Engine::Ref<DatabaseReward>>{}));
    return granted ? Payment::Paid : Payment::NotClaimable;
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
    const auto pack = record->operationPacks.find(packId);
    if (pack == record->operationPacks.end() || !pack->second || !pack->second->activeOperation)
        return Refuse("claimoperation", "no pack " + packId);
    OperationPackDataRaw& stored = *pack->second;
    if (stored.endTimeStamp > 0 && call.now >= stored.endTimeStamp) return Refuse("claimoperation", "pack ended");
    OperationDataRaw* operation = NamedOperation(*record, packId, call.Field("operationId"));
    // A claim that came again after the pack moved on pays nothing and answers where the pack stands.
    if (!operation) {
        call.reply["operation"] = RecordJson(*stored.activeOperation);
        return ResultCode::Success;
    }
    RewardCredits credits(call);
    const Payment payment = PayOperation(credits, *operation, MissionForms::Flag(call.Field("isBonus")));
    if (payment == Payment::NotClaimable)
        return Refuse("claimoperation", "operation " + call.Field("operationId") + " cannot be claimed");
    if (payment == Payment::AlreadyPaid) {
        call.reply["operation"] = RecordJson(*stored.activeOperation);
        return ResultCode::Success;
    }
    if (const auto next = NextOf(call, stored)) call.reply["operation"] = RecordJson(*next);
    PlayerRecords::Store(call, kSection, *record);
    credits.Save();
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddCommand("updateobjective", UpdateObjective),
                         ServerEndpoints::AddCommand("claimobjective", ClaimObjective), true);
const EndpointRegistration claimOperation("claimoperation", ClaimOperation);

}  // namespace

}  // namespace Kelvo::Local
