#pragma once
#include <string>

#include "engine/core/Ref.h"

#include "game/model/objectives/GlobalObjective.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/SelectCampaignManager.h"

// State kinds of the campaign's districts and of operation packs. The collaborators of the kinds' injection are
// complete here, for every unit that names a kind.
namespace Kelvo {

class CampaignMission;
class OperationPack;
class OperationPacksManager;
template <class TMission>
class NewCampaignMissionOpenedEventOf;

/// District Y of world X finished at the kind's difficulty: done once the next mission to play lies beyond it,
/// or once the difficulty's whole campaign is done and its last mission lies in or beyond it.
class ObjectiveFinishCampaignBase : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveFinishCampaignBase>& type) {
        type.Name("Kelvo::ObjectiveFinishCampaignBase").Base<GlobalObjective>();
    }
    void Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);
    int32_t guiTarget() const override { return 1; }
    int32_t guiCurrent() const override { return isCompleted() ? 1 : 0; }
    std::string m_ParamX() const override;
    void InitializeCompletion() override;

protected:
    virtual CampaignMissionBase::Difficulty m_ObjectiveDifficulty() const = 0;

private:
    void CheckMissionFinish();
    void OnNewCampaignMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEventOf<CampaignMission>>& opened);

    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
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

protected:
    CampaignMissionBase::Difficulty m_ObjectiveDifficulty() const override {
        return CampaignMissionBase::Difficulty::Normal;
    }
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

protected:
    CampaignMissionBase::Difficulty m_ObjectiveDifficulty() const override {
        return CampaignMissionBase::Difficulty::Hard;
    }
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
