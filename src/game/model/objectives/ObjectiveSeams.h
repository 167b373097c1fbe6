#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

// The seams between an objective, the owner that holds it, and the manager that keeps its record.
namespace Kelvo {

class Objective;

/// Applies an objective's counts and claims to its record, keeps them and tells the server.
class IObjectiveManager {
public:
    virtual ~IObjectiveManager() = default;
    virtual void ObjectiveClaim(const Engine::Ref<Objective>& objective) = 0;
    virtual void ObjectiveIncrement(const Engine::Ref<Objective>& objective, int32_t value) = 0;
};

/// What holds an objective: an operation of a pack, or an alliance task.
class IObjectiveOwner {
public:
    virtual ~IObjectiveOwner() = default;
    /// Names the owner in log lines.
    virtual std::string id() const = 0;
};

/// Extra data an owner may hand each of its objectives.
class IObjectiveGameModeData {
public:
    virtual ~IObjectiveGameModeData() = default;
};

}  // namespace Kelvo
