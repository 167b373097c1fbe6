#pragma once
#include <vector>

#include "framework/core/scenes/GameManager.h"
#include "game/modes/missions/ConfigBasedMission.h"

namespace Kelvo {

/// A mission of one dark-zone stage.
class DarkZoneMission : public ConfigBasedMission {
public:
    /// The number of the stage it belongs to.
    // TODO(zones): the stage's number from the dark zone's tables.
    virtual int32_t stageNumber() const { return 0; }
};

/// One stage of the dark zone and its missions, in order.
class DarkZoneStageBase : public Engine::Object {
public:
    const std::vector<Engine::Ref<DarkZoneMission>>& missions() const { return m_Missions; }
    /// True when the stage has no missions or its first mission is locked.
    virtual bool isLocked() const { return m_Missions.empty(); }

protected:
    std::vector<Engine::Ref<DarkZoneMission>> m_Missions;
};

/// The dark zone: its stages, missions and play.
// TODO(zones): the dark zone's data, stages and requests; until then it has no stage.
class DarkZoneManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<DarkZoneManager>& type) {
        type.Name("Kelvo::DarkZoneManager").Base<Tarnwick::Core::GameManager>();
    }

    /// The stages in stage order.
    const std::vector<Engine::Ref<DarkZoneStageBase>>& allStages() const { return m_AllStages; }

private:
    std::vector<Engine::Ref<DarkZoneStageBase>> m_AllStages;
};

}  // namespace Kelvo
