#pragma once
#include <string>

#include "game/model/objectives/GlobalObjective.h"

// State kinds of the campaign's districts and of operation packs.
// TODO(operations): these kinds read the finished districts and the pack's claimed operations, and come with the
// operation packs; until then they count nothing.
namespace Kelvo {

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

class ObjectiveCompleteOperation : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveCompleteOperation>& type) {
        type.Name("Kelvo::ObjectiveCompleteOperation").Base<GlobalObjective>();
    }
    static constexpr const char* id = "completeOperation";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveOperationYX"; }
};

}  // namespace Kelvo
