#pragma once
#include <string>

#include "game/model/objectives/Objective.h"

// Kinds of the titan fights and versus matches.
// TODO(titans, versus): these kinds count the titan fights, the intel submitted and the versus matches, which
// come with those modes; until then they count nothing.
namespace Kelvo {

class ObjectivePlayVersus : public Objective {
public:
    static void Describe(Engine::Type<ObjectivePlayVersus>& type) {
        type.Name("Kelvo::ObjectivePlayVersus").Base<Objective>();
    }
    static constexpr const char* id = "playVersus";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectivePlayVersus"; }
};

class ObjectiveSubmitIntelRarity : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveSubmitIntelRarity>& type) {
        type.Name("Kelvo::ObjectiveSubmitIntelRarity").Base<Objective>();
    }
    static constexpr const char* id = "submitIntelRarity";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveSubmitIntelRarity"; }
};

class ObjectiveBreakHearts : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveBreakHearts>& type) {
        type.Name("Kelvo::ObjectiveBreakHearts").Base<Objective>();
    }
    static constexpr const char* id = "breakHearts";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveBreakHeart"; }
};

class ObjectiveBreakHeartsRarity : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveBreakHeartsRarity>& type) {
        type.Name("Kelvo::ObjectiveBreakHeartsRarity").Base<Objective>();
    }
    static constexpr const char* id = "breakHeartsRarity";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveBreakHeartRarity"; }
};

}  // namespace Kelvo
