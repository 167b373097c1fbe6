#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/Enums.h"
#include "game/model/records/progression/IObjectiveData.h"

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
class PlayerAllianceTaskDataRaw : public Engine::Object, public IObjectiveData {
public:
    static void Describe(Engine::Type<PlayerAllianceTaskDataRaw>& type) {
        type.Name("Kelvo::Alliances::PlayerAllianceTaskDataRaw")
            .Interface<IObjectiveData>()
            .IgnoreCase()
            .Field("id", &PlayerAllianceTaskDataRaw::task)
            .Field("d", &PlayerAllianceTaskDataRaw::difficulty)
            .Field("x", &PlayerAllianceTaskDataRaw::m_X)
            .Field("y", &PlayerAllianceTaskDataRaw::m_Y)
            .Field("c", &PlayerAllianceTaskDataRaw::m_Claimed)
            .Field("val", &PlayerAllianceTaskDataRaw::m_Current)
            .Field("r", &PlayerAllianceTaskDataRaw::m_Rewards);
    }

    int32_t targetX() const override { return m_X; }
    const std::string& targetY() const override { return m_Y; }
    bool claimed() const override { return m_Claimed; }
    void SetClaimed(bool value) override { m_Claimed = value; }
    int32_t current() const override { return m_Current; }
    void SetCurrent(int32_t value) override { m_Current = value; }
    const std::vector<Engine::Ref<DatabaseReward>>& rewards() const override { return m_Rewards; }

    std::string task;
    Alliances::TaskDifficulty difficulty{};

private:
    int32_t m_X = 0;
    std::string m_Y;
    bool m_Claimed = false;
    int32_t m_Current = 0;
    std::vector<Engine::Ref<DatabaseReward>> m_Rewards;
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
    std::vector<Engine::Ref<Alliances::PlayerAllianceTaskTierDataRaw>> tiers;
    bool seen = false;
    std::string taskId;
};

}  // namespace Kelvo::Alliances
