#pragma once
#include <vector>

#include "framework/core/scenes/GameManager.h"
#include "game/modes/missions/ConfigBasedMission.h"

namespace Kelvo {

/// A mission of the daily operations, from their mission table.
class DailyOpMission : public ConfigBasedMission {
public:
    /// Not locked, and its category is open today.
    virtual bool isAvailable() const = 0;
    /// Its number among the daily operations.
    // TODO(zones): the operation's number from its table.
    virtual int32_t dailyOpNumber() const { return 0; }
};

/// The daily operations: the day's missions by category, and their play.
// TODO(zones): the daily operations, their data and missions; until then there are none.
class DailyOpsManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<DailyOpsManager>& type) {
        type.Name("Kelvo::DailyOpsManager").Base<Tarnwick::Core::GameManager>();
    }

    const std::vector<Engine::Ref<DailyOpMission>>& dailyOps() const { return m_DailyOps; }

private:
    std::vector<Engine::Ref<DailyOpMission>> m_DailyOps;
};

}  // namespace Kelvo
