#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/social/alliances/commands/IAllianceCommand.h"

// The alliance tasks' buffered commands. The alliance commands apply themselves to the stored alliance records at
// once, and again to every fresher reply while they wait to be sent; the server counts and pays from its own
// records.
namespace Kelvo {
class GameReward;
class Objective;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceTasksTier;

/// The player opened the tasks screen in this cycle.
class AllianceTasksSeenCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<AllianceTasksSeenCommand>& type) {
        type.Name("Kelvo::AllianceTasksSeenCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "setalliancetasksshown"; }
};

/// A finished task is claimed; its alliance-task points go to the player and to the alliance.
class ClaimAllianceTaskCommand : public Tarnwick::Core::ServerAnalyticsCommand, public IAllianceCommand {
public:
    static void Describe(Engine::Type<ClaimAllianceTaskCommand>& type) {
        type.Name("Kelvo::ClaimAllianceTaskCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    ClaimAllianceTaskCommand() = default;
    explicit ClaimAllianceTaskCommand(const Engine::Ref<Objective>& objective);
    std::string id() const override { return "claimalliancetask"; }
    void Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) override;

    /// The amount of the first alliance-task-points reward among the rewards; 0 without one.
    static int32_t TaskPoints(const std::vector<Engine::Ref<GameReward>>& rewards);

    Engine::Ref<Objective> objective;
    int32_t index = 0;
    int32_t points = 0;
};

/// A reached tier is claimed.
class ClaimAllianceTasksTierCommand : public Tarnwick::Core::ServerCommand, public IAllianceCommand {
public:
    static void Describe(Engine::Type<ClaimAllianceTasksTierCommand>& type) {
        type.Name("Kelvo::ClaimAllianceTasksTierCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimAllianceTasksTierCommand() = default;
    explicit ClaimAllianceTasksTierCommand(const Engine::Ref<AllianceTasksTier>& tier);
    std::string id() const override { return "claimalliancetasktier"; }
    void Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) override;

    Engine::Ref<AllianceTasksTier> taskTier;
    int32_t index = 0;
};

/// A task advanced; "value" is its new progress.
class UpdateAllianceTaskCommand : public Tarnwick::Core::ServerCommand, public IAllianceCommand {
public:
    static void Describe(Engine::Type<UpdateAllianceTaskCommand>& type) {
        type.Name("Kelvo::UpdateAllianceTaskCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    UpdateAllianceTaskCommand() = default;
    UpdateAllianceTaskCommand(const Engine::Ref<Objective>& objective, int32_t increment);
    std::string id() const override { return "updatealliancetask"; }
    void Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) override;

    Engine::Ref<Objective> objective;
    int32_t increment = 0;
    int32_t index = 0;
    // The objective as it stood before the increment, for the analytics.
    int32_t objectiveIndex = 0;
    bool objectiveIsCompleted = false;
    bool objectiveIsClaimed = false;
    std::string objectiveAnalyticName;
    int32_t objectiveTargetX = 0;
    std::vector<Engine::Ref<GameReward>> objectiveRewards;
};

}  // namespace Kelvo::Alliances
