#pragma once
#include <string>

#include "game/model/objectives/Objective.h"

// Kinds of crates, the wheel and the live events.
// TODO(crates, events, offers): these kinds count crates opened, wheel spins and the live events' points, tiers
// and tokens, which come with those features; until then they count nothing.
namespace Kelvo {

class ObjectiveSpinWheel : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveSpinWheel>& type) {
        type.Name("Kelvo::ObjectiveSpinWheel").Base<Objective>();
    }
    static constexpr const char* id = "spinWheel";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveSpinWheelXTimes"; }
};

class ObjectiveOpenCrates : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveOpenCrates>& type) {
        type.Name("Kelvo::ObjectiveOpenCrates").Base<Objective>();
    }
    static constexpr const char* id = "openCrates";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveOpenXCrates"; }
};

class ObjectiveOpenEventCrates : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveOpenEventCrates>& type) {
        type.Name("Kelvo::ObjectiveOpenEventCrates").Base<Objective>();
    }
    static constexpr const char* id = "openEventCrates";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveOpenOneEventCrates" : "ID_ObjectiveOpenXEventCrates";
    }
};

class ObjectiveCollectEventPoints : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveCollectEventPoints>& type) {
        type.Name("Kelvo::ObjectiveCollectEventPoints").Base<Objective>();
    }
    static constexpr const char* id = "collectEventPoints";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCollectXEventPoints"; }
};

class ObjectiveClaimEventTier : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveClaimEventTier>& type) {
        type.Name("Kelvo::ObjectiveClaimEventTier").Base<Objective>();
    }
    static constexpr const char* id = "claimEventTier";
    bool hasShortcut() const override { return true; }
    int32_t guiTarget() const override { return 1; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveClaimEventTierX"; }
};

class ObjectiveCollectEventTokens : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveCollectEventTokens>& type) {
        type.Name("Kelvo::ObjectiveCollectEventTokens").Base<Objective>();
    }
    static constexpr const char* id = "collectEventTokens";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCollectXEventTokens"; }
};

}  // namespace Kelvo
