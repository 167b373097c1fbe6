#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/IObjectiveData.h"

namespace Kelvo {

/// One counted objective of an operation.
class ObjectiveDataRaw : public Engine::Object, public IObjectiveData {
public:
    static void Describe(Engine::Type<ObjectiveDataRaw>& type) {
        type.Name("Kelvo::ObjectiveDataRaw")
            .Interface<IObjectiveData>()
            .IgnoreCase()
            .Field("id", &ObjectiveDataRaw::objectiveType)
            .Field("x", &ObjectiveDataRaw::m_X)
            .Field("y", &ObjectiveDataRaw::m_Y)
            .Field("c", &ObjectiveDataRaw::m_Claimed)
            .Field("val", &ObjectiveDataRaw::m_Current)
            .Field("r", &ObjectiveDataRaw::m_Rewards);
    }

    int32_t targetX() const override { return m_X; }
    const std::string& targetY() const override { return m_Y; }
    bool claimed() const override { return m_Claimed; }
    void SetClaimed(bool value) override { m_Claimed = value; }
    int32_t current() const override { return m_Current; }
    void SetCurrent(int32_t value) override { m_Current = value; }
    const std::vector<Engine::Ref<DatabaseReward>>& rewards() const override { return m_Rewards; }

    std::string objectiveType;

private:
    int32_t m_X = 0;
    std::string m_Y;
    bool m_Claimed = false;
    int32_t m_Current = 0;
    std::vector<Engine::Ref<DatabaseReward>> m_Rewards;
};

/// One operation of a pack with its objectives and rewards.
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
    std::vector<Engine::Ref<DatabaseReward>> rewards;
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
