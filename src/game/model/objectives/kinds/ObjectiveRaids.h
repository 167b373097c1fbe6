#pragma once
#include <string>

#include "game/model/objectives/Objective.h"

// Kinds that count finished raids.
// TODO(raids): the raid kinds count the finished raid request, which comes with the raids; until then they count
// nothing.
namespace Kelvo {

class ObjectiveFinishRaidBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidBase>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidBase").Base<Objective>();
    }
};

class ObjectiveFinishRaid : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaid>& type) {
        type.Name("Kelvo::ObjectiveFinishRaid").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaid";
    bool hasShortcut() const override { return true; }
    int32_t guiTarget() const override { return 1; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveFinishXHourRaid"; }
};

class ObjectiveFinishRaids : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaids>& type) {
        type.Name("Kelvo::ObjectiveFinishRaids").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaids";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveFinishXHoursOfRaids"; }
};

class ObjectiveRushRaid : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveRushRaid>& type) {
        type.Name("Kelvo::ObjectiveRushRaid").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "rushRaids";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveRushXRaids"; }
};

class ObjectiveFinishRaidExactTeamSize : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamSize>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamSize").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamSize";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveFinishOneRaidYHeroes" : "ID_ObjectiveFinishXRaidsYHeroes";
    }
};

class ObjectiveFinishRaidExactTeamElement : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamElement>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamElement").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamElement";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveFinishOneRaidYHero" : "ID_ObjectiveFinishXRaidsYHero";
    }
};

class ObjectiveFinishRaidExactTeamFaction : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamFaction>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamFaction").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamFaction";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveFinishOneRaidYHero" : "ID_ObjectiveFinishXRaidsYHero";
    }
};

class ObjectiveFinishRaidExactTeamWeapon : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamWeapon>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamWeapon").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamWeapon";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveFinishOneRaidYHero" : "ID_ObjectiveFinishXRaidsYHero";
    }
};

}  // namespace Kelvo
