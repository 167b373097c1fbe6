/*
 * Tracks the player's side of the alliance tasks: the tasks with their counted progress, the
 * points, and a claim flag per tier. The outer record ties these lists together, while progress
 * comes from the counted objective that a task derives from. The tiers' thresholds and rewards are
 * not here but in AllianceTasksDefinition.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/Enums.h"
#include "game/model/records/progression/CountedObjectiveRaw.h"

namespace Kelvo::Alliances {

/// Whether the player claimed one tier of the alliance tasks.
class PlayerAllianceTaskTierDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerAllianceTaskTierDataRaw>& type) {
        type.Name("Kelvo::Alliances::PlayerAllianceTaskTierDataRaw")
            .IgnoreCase()
            .Field("c", &PlayerAllianceTaskTierDataRaw::claimed);
    }

    bool claimed = false;
};

/// One alliance task of the player.
class PlayerAllianceTaskDataRaw : public CountedObjectiveRaw {
public:
    static void Describe(Engine::Type<PlayerAllianceTaskDataRaw>& type) {
        // Progress keys come from the base description, and only the task's id and difficulty are
        // added here, under "id" and "d".
        type.Name("Kelvo::Alliances::PlayerAllianceTaskDataRaw")
            .Base<CountedObjectiveRaw>()
            .Field("id", &PlayerAllianceTaskDataRaw::task)
            .Field("d", &PlayerAllianceTaskDataRaw::difficulty);
    }

    std::string task;
    // The empty braces give the zero value; without them a task created without a difficulty would
    // hold an indeterminate one.
    TaskDifficulty difficulty{};
};

/// The player's alliance tasks and the claims of their tiers.
class PlayerAllianceTasksDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerAllianceTasksDataRaw>& type) {
        type.Name("Kelvo::Alliances::PlayerAllianceTasksDataRaw")
            .IgnoreCase()
            .Field("tasks", &PlayerAllianceTasksDataRaw::tasks)
            .Field("points", &PlayerAllianceTasksDataRaw::points)
            .Field("tiers", &PlayerAllianceTasksDataRaw::tiers)
            .Field("seen", &PlayerAllianceTasksDataRaw::seen)
            .Field("taskId", &PlayerAllianceTasksDataRaw::taskId);
    }

    std::vector<Engine::Ref<Alliances::PlayerAllianceTaskDataRaw>> tasks;
    int32_t points = 0;
    // An entry holds nothing but its claimed flag, so only its place in the list tells which tier
    // it belongs to. Do not sort or compact this vector.
    std::vector<Engine::Ref<Alliances::PlayerAllianceTaskTierDataRaw>> tiers;
    bool seen = false;
    std::string taskId;
};

}  // namespace Kelvo::Alliances
