#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/operations/OperationServices.h"

namespace Kelvo {

class ConfigOperation;
class GameReward;
class Operation;
class OperationDataRaw;
class OperationPackDataRaw;

/// A campaign of consecutive operations that the server runs for the player, maybe between a start and an end.
/// Its sheet lays out the whole road, so that the screens can show what lies ahead of the active operation.
class OperationPack : public Engine::Object {
public:
    OperationPack(Engine::Ref<OperationPackDataRaw> raw, OperationServices services);
    /// Reads the pack's sheets and builds its active operation; called once, right after construction.
    void Build();

    const std::string& packId() const;
    bool isTimeLimited() const;
    int64_t endTimeStamp() const;
    bool isOperationActive() const;
    /// Whole seconds to the end, rounded up, on the server's clock.
    int64_t remainingSeconds() const;
    int32_t operationsCount() const;
    int32_t maxConfigIndex() const { return static_cast<int32_t>(m_ConfigOperations.size()) - 1; }
    int32_t currentConfigIndex() const;
    Engine::Ref<GameReward> topReward() const;
    bool isCompleted() const;
    int32_t numberOfNotifications() const;
    std::vector<std::string> guiAssets() const;
    const std::string& imageName() const { return m_ImageName; }
    const std::string& localizationId() const { return m_LocalizationId; }
    int32_t configIndex() const { return m_ConfigIndex; }
    bool hasAllConfigs() const { return m_HasAllConfigs; }
    const Engine::Ref<Operation>& activeOperation() const { return m_ActiveOperation; }
    const std::vector<Engine::Ref<ConfigOperation>>& configOperations() const { return m_ConfigOperations; }

    Engine::Ref<ConfigOperation> GetConfigOperation(int32_t index) const;
    /// Puts the operation the server sent in place of the active one.
    void SetNewActiveOperation(Engine::Ref<OperationDataRaw> raw);
    bool ContainCardReward(const std::string& cardId) const;
    bool ContainsReward(const GameReward& reward) const;
    /// Stops the active operation's objectives from counting.
    void Dispose();
    /// Stops them and lets them go, once the pack is no longer kept.
    void Release();

    /// The catalogue key of a pack's downloaded picture by the sheet's image name.
    static std::string PictureKey(const std::string& imageName);

private:
    void ReadConfigs();
    void LogTimes() const;
    double now() const;
    Engine::Ref<Operation> MakeOperation(Engine::Ref<OperationDataRaw> raw);

    Engine::Ref<OperationPackDataRaw> m_OperationPackDataRaw;
    OperationServices m_Services;
    std::vector<Engine::Ref<ConfigOperation>> m_ConfigOperations;
    std::string m_ImageName;
    std::string m_LocalizationId;
    int32_t m_ConfigIndex = -1;
    bool m_HasAllConfigs = false;
    Engine::Ref<Operation> m_ActiveOperation;
};

}  // namespace Kelvo
