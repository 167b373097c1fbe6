#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"

// The commands of live events and the alliance power fight. The kept fields are for the subscribers of the
// command's addition and are never posted, nor stored.
namespace Kelvo {

/// A rule of a live event awarded points.
class AddEventPointsCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<AddEventPointsCommand>& type) {
        type.Name("Kelvo::AddEventPointsCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    AddEventPointsCommand() = default;
    AddEventPointsCommand(std::string eventId, int32_t points, std::string ruleId, std::string ruleParameters);
    std::string id() const override { return "addeventpoints"; }

    std::string eventId;
    std::string ruleId;
    /// Only reported, never posted.
    std::string ruleParameters;
    int32_t points = 0;
};

class ClaimEventRankCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimEventRankCommand>& type) {
        type.Name("Kelvo::ClaimEventRankCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimEventRankCommand() = default;
    ClaimEventRankCommand(const std::string& eventId, const std::string& rankId);
    std::string id() const override { return "claimeventrank"; }
};

class ClaimEventTierCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimEventTierCommand>& type) {
        type.Name("Kelvo::ClaimEventTierCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimEventTierCommand() = default;
    ClaimEventTierCommand(const std::string& eventId, const std::string& eventTierId, bool reachingHighestTier);
    std::string id() const override { return "claimeventtier"; }

    bool isReachingHighestTier = false;
};

class AddPointsToPowerFightPoolCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<AddPointsToPowerFightPoolCommand>& type) {
        type.Name("Kelvo::AddPointsToPowerFightPoolCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    AddPointsToPowerFightPoolCommand() = default;
    explicit AddPointsToPowerFightPoolCommand(int32_t points);
    std::string id() const override { return "addpowerfightpoints"; }

    int32_t points = 0;
};

/// The power fight's notice of a missed submission has been shown.
class SetMissedSubmissionShown : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<SetMissedSubmissionShown>& type) {
        type.Name("Kelvo::SetMissedSubmissionShown").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "setsubmissionshown"; }
};

}  // namespace Kelvo
