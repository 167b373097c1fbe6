#pragma once
#include <string>

#include "game/model/objectives/GlobalObjective.h"

// Kinds of the daily operations and the dark zone.
// TODO(zones): the zone kinds count the zones' ends and quick wins and read their progress, which come with the
// zones; until then they count nothing.
namespace Kelvo {

class ObjectiveDailyOps : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDailyOps>& type) {
        type.Name("Kelvo::ObjectiveDailyOps").Base<Objective>();
    }
    static constexpr const char* id = "dailyOps";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXDailyOpsMissions"; }
};

class ObjectiveDarkZoneStage : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDarkZoneStage>& type) {
        type.Name("Kelvo::ObjectiveDarkZoneStage").Base<Objective>();
    }
    static constexpr const char* id = "darkZoneStages";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXStagesInDarkZone"; }
};

class ObjectiveReachDailyOps : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveReachDailyOps>& type) {
        type.Name("Kelvo::ObjectiveReachDailyOps").Base<GlobalObjective>();
    }
    static constexpr const char* id = "reachDailyOps";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveReachAnyDailyOpMissionX"; }
};

class ObjectiveReachDarkZone : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveReachDarkZone>& type) {
        type.Name("Kelvo::ObjectiveReachDarkZone").Base<GlobalObjective>();
    }
    static constexpr const char* id = "reachDarkZone";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveReachXStageInDarkZone"; }
};

class ObjectiveDailyOpExact : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveDailyOpExact>& type) {
        type.Name("Kelvo::ObjectiveDailyOpExact").Base<GlobalObjective>();
    }
    static constexpr const char* id = "dailyOpExact";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteDailyOpX"; }
};

class ObjectiveDarkZones : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDarkZones>& type) {
        type.Name("Kelvo::ObjectiveDarkZones").Base<Objective>();
    }
    static constexpr const char* id = "darkZones";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXDarkZoneMissions"; }
};

class ObjectiveDarkZoneEarnBucks : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDarkZoneEarnBucks>& type) {
        type.Name("Kelvo::ObjectiveDarkZoneEarnBucks").Base<Objective>();
    }
    static constexpr const char* id = "darkZoneEarnBucks";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveEarnXBucksInDarkZone"; }
};

class ObjectiveDarkZoneExactClass : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDarkZoneExactClass>& type) {
        type.Name("Kelvo::ObjectiveDarkZoneExactClass").Base<Objective>();
    }
    static constexpr const char* id = "darkZoneExactClass";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveCompleteYStageOne" : "ID_ObjectiveCompleteYStageXtimes";
    }
};

}  // namespace Kelvo
