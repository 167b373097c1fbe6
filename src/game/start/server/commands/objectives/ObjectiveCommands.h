#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/Enums.h"

// The commands of operation packs, daily tasks and the hero-assembly operation. The kept fields are for the
// subscribers of the command's addition and are never posted, nor stored.
namespace Kelvo {

class DatabaseReward;

/// Where an objective sits: its index in its operation, which belongs to a pack.
struct ObjectivePlace {
    int32_t objectiveIndex = 0;
    std::string operationId;
    std::string packId;
};

class ClaimObjectiveCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<ClaimObjectiveCommand>& type) {
        type.Name("Kelvo::ClaimObjectiveCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    ClaimObjectiveCommand() = default;
    explicit ClaimObjectiveCommand(const ObjectivePlace& objective);
    std::string id() const override { return "claimobjective"; }
};

/// An objective's progress changed.
class UpdateObjectiveCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<UpdateObjectiveCommand>& type) {
        type.Name("Kelvo::UpdateObjectiveCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    /// The objective's state as the reports read it.
    struct Progress {
        ObjectivePlace place;
        int32_t value = 0;
        bool isCompleted = false;
        bool isClaimed = false;
        std::string analyticName;
        int32_t targetX = 0;
        std::vector<Engine::Ref<DatabaseReward>> rewards;
    };
    UpdateObjectiveCommand() = default;
    explicit UpdateObjectiveCommand(Progress objective);
    std::string id() const override { return "updateobjective"; }

    int32_t objectiveIndex = 0;
    std::string operationId;
    std::string packId;
    bool objectiveIsCompleted = false;
    bool objectiveIsClaimed = false;
    std::string objectiveAnalyticName;
    int32_t objectiveTargetX = 0;
    std::vector<Engine::Ref<DatabaseReward>> objectiveRewards;
};

/// A daily task was claimed; the main task has the index -1.
class ClaimDailyTaskCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<ClaimDailyTaskCommand>& type) {
        type.Name("Kelvo::ClaimDailyTaskCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    ClaimDailyTaskCommand() = default;
    ClaimDailyTaskCommand(const std::string& taskType, int32_t taskIndex);
    std::string id() const override { return "claimdailytask"; }

    int32_t taskIndex = 0;
};

/// A daily task advanced; the main task has the index -1.
class UpdateDailyTaskCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<UpdateDailyTaskCommand>& type) {
        type.Name("Kelvo::UpdateDailyTaskCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    UpdateDailyTaskCommand() = default;
    UpdateDailyTaskCommand(int32_t taskIndex, int32_t value, const std::string& taskType);
    std::string id() const override { return "updatedailytask"; }
};

/// The gauge reward of one element of the hero-assembly operation was claimed.
class ClaimHeroAssemblyElementRewardCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimHeroAssemblyElementRewardCommand>& type) {
        type.Name("Kelvo::ClaimHeroAssemblyElementRewardCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimHeroAssemblyElementRewardCommand() = default;
    explicit ClaimHeroAssemblyElementRewardCommand(ElementType elementType);
    std::string id() const override { return "claimfactionreward"; }
};

class HeroAssemblyShownCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<HeroAssemblyShownCommand>& type) {
        type.Name("Kelvo::HeroAssemblyShownCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "heroassemblyshown"; }
};

}  // namespace Kelvo
