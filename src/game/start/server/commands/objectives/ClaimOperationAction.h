#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"

namespace Kelvo {

/// The reply to an operation's claim: the pack's next active operation, none when the pack has no more.
class ClaimOperationResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<ClaimOperationResult>& type) {
        type.Name("Kelvo::ClaimOperationAction::ClaimOperationResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("operation", &ClaimOperationResult::operationDataRaw);
    }
    Engine::Ref<OperationDataRaw> operationDataRaw;
};

/// The rewards of an operation pack's finished operation, or its bonus rewards. Sent through the request queue,
/// since the pack needs the next operation of the reply.
class ClaimOperationAction : public Tarnwick::Core::ServerActionOf<ClaimOperationResult> {
public:
    using ClaimOperationResult = Kelvo::ClaimOperationResult;
    static void Describe(Engine::Type<ClaimOperationAction>& type) {
        type.Name("Kelvo::ClaimOperationAction").Base<Tarnwick::Core::ServerAction>();
    }
    ClaimOperationAction() = default;
    ClaimOperationAction(const std::string& packId, int32_t operationId, bool isBonusRewards);
    std::string id() const override { return "claimoperation"; }
    void OnSuccess() override;
};

}  // namespace Kelvo
