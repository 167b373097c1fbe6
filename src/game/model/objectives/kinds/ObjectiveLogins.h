#pragma once
#include <string>

#include "game/model/objectives/Objective.h"

// Kinds that count the days the player plays.
// TODO(analytics): the login kinds count server days from the time of the previous player-data load, which the
// analytics record keeps; until it exists they count nothing.
namespace Kelvo {

class ObjectiveLoginBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveLoginBase>& type) {
        type.Name("Kelvo::ObjectiveLoginBase").Base<Objective>();
    }
};

class ObjectiveLogin : public ObjectiveLoginBase {
public:
    static void Describe(Engine::Type<ObjectiveLogin>& type) {
        type.Name("Kelvo::ObjectiveLogin").Base<ObjectiveLoginBase>();
    }
    static constexpr const char* id = "login";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveLoginXDays"; }
};

class ObjectiveLoginConsecutive : public ObjectiveLoginBase {
public:
    static void Describe(Engine::Type<ObjectiveLoginConsecutive>& type) {
        type.Name("Kelvo::ObjectiveLoginConsecutive").Base<ObjectiveLoginBase>();
    }
    static constexpr const char* id = "loginConsecutive";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveLoginXConsecutiveDays"; }
};

}  // namespace Kelvo
