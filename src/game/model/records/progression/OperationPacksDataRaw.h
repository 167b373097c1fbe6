#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/CountedObjectiveRaw.h"

namespace Kelvo {

/// One counted objective of an operation.
class ObjectiveDataRaw : public CountedObjectiveRaw {
public:
    static void Describe(Engine::Type<ObjectiveDataRaw>& type) {
        type.Name("Kelvo::ObjectiveDataRaw").Base<CountedObjectiveRaw>().Field("id", &ObjectiveDataRaw::objectiveType);
    }

    std::string objectiveType;
};

/// One operation of a pack with its objectives and rewards. Its rewards are absent until the server names them,
/// unlike its bonus rewards and objectives, which start as empty lists.
class OperationDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<OperationDataRaw>& type) {
        type.Name("Kelvo::OperationDataRaw")
            .IgnoreCase()
            .Field("i", &OperationDataRaw::operationId)
            .Field("r", &OperationDataRaw::rewards)
            .Field("bR", &OperationDataRaw::bonusRewards)
            .Field("o", &OperationDataRaw::objectives)
            .Field("c", &OperationDataRaw::claimed)
            .Field("cB", &OperationDataRaw::claimedBonusRewards);
    }

    int32_t operationId = 0;
    std::optional<std::vector<Engine::Ref<DatabaseReward>>> rewards;
    std::vector<Engine::Ref<DatabaseReward>> bonusRewards;
    std::vector<Engine::Ref<ObjectiveDataRaw>> objectives;
    bool claimed = false;
    bool claimedBonusRewards = false;
};

/// One operation pack: its time span and the operation in progress.
class OperationPackDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<OperationPackDataRaw>& type) {
        type.Name("Kelvo::OperationPackDataRaw")
            .IgnoreCase()
            .Field("id", &OperationPackDataRaw::packId)
            .Field("et", &OperationPackDataRaw::endTimeStamp)
            .Field("st", &OperationPackDataRaw::startTimeStamp)
            .Field("op", &OperationPackDataRaw::activeOperation);
    }

    std::string packId;
    int64_t endTimeStamp = 0;
    int64_t startTimeStamp = 0;
    Engine::Ref<OperationDataRaw> activeOperation;
};

/// The operation packs by pack id.
class OperationPacksDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<OperationPacksDataRaw>& type) {
        type.Name("Kelvo::OperationPacksDataRaw")
            .IgnoreCase()
            .Field("operationPacks", &OperationPacksDataRaw::operationPacks);
    }

    std::map<std::string, Engine::Ref<OperationPackDataRaw>> operationPacks;
};

}  // namespace Kelvo
