#pragma once
#include <string>

#include "engine/core/Ref.h"

#include "game/model/objectives/GlobalObjective.h"

// State kinds of the campaign's districts and of operation packs.
// TODO(campaign): the district kinds read the finished districts; until then they count nothing.
namespace Kelvo {

class OperationPack;
class OperationPacksManager;

class ObjectiveFinishCampaignBase : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveFinishCampaignBase>& type) {
        type.Name("Kelvo::ObjectiveFinishCampaignBase").Base<GlobalObjective>();
    }
};

class ObjectiveFinishCampaign : public ObjectiveFinishCampaignBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishCampaign>& type) {
        type.Name("Kelvo::ObjectiveFinishCampaign").Base<ObjectiveFinishCampaignBase>();
    }
    static constexpr const char* id = "finishCampaign";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteRegionXDistrictYOnNormal"; }
};

class ObjectiveFinishHardCampaign : public ObjectiveFinishCampaignBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishHardCampaign>& type) {
        type.Name("Kelvo::ObjectiveFinishHardCampaign").Base<ObjectiveFinishCampaignBase>();
    }
    static constexpr const char* id = "finishHardCampaign";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteRegionXDistrictYOnHard"; }
};

/// The operations completed in the pack that Y names.
class ObjectiveCompleteOperation : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveCompleteOperation>& type) {
        type.Name("Kelvo::ObjectiveCompleteOperation").Base<GlobalObjective>();
    }
    void Construct(Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager);
    static constexpr const char* id = "completeOperation";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveOperationYX"; }
    /// The pack's translated name; empty when no pack has that id.
    std::string m_ParamY() const override;
    void InitializeCompletion() override;
    void Dispose() override;

private:
    Engine::Ref<OperationPack> FindPack() const;
    void ValidateCondition();
    void OnOperationClaimed();

    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    bool m_Connected = false;
};

}  // namespace Kelvo
