#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"
#include "game/social/alliances/commands/IAllianceCommand.h"

// The commands of the alliance live events. The kept fields are for the subscribers of the command's addition and
// are never posted, nor stored.
namespace Kelvo::Alliances {

/// A rule of an alliance event awarded the member points: counted in the alliance's total at once, and again on
/// every fresher alliance record while the command waits to be sent.
class AddAllianceEventPointsCommand : public Tarnwick::Core::ServerCommand, public IAllianceCommand {
public:
    static void Describe(Engine::Type<AddAllianceEventPointsCommand>& type) {
        type.Name("Kelvo::Alliances::AddAllianceEventPointsCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    AddAllianceEventPointsCommand() = default;
    AddAllianceEventPointsCommand(std::string eventId, int32_t points, std::string ruleId, std::string ruleParameters);
    std::string id() const override { return "addallianceeventpoints"; }
    /// Adds the points to the event's total in the alliance record; a record without events data is left as it is.
    void Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) override;

    std::string allianceEventId;
    std::string ruleId;
    /// Only reported, never posted.
    std::string ruleParameters;
    int32_t points = 0;
};

class ClaimAllianceEventTierCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimAllianceEventTierCommand>& type) {
        type.Name("Kelvo::Alliances::ClaimAllianceEventTierCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimAllianceEventTierCommand() = default;
    ClaimAllianceEventTierCommand(std::string eventId, int32_t eventTierId);
    std::string id() const override { return "claimallianceeventtier"; }

    std::string allianceEventId;
    int32_t tierId = 0;
};

class ClaimAllianceEventRankCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimAllianceEventRankCommand>& type) {
        type.Name("Kelvo::Alliances::ClaimAllianceEventRankCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimAllianceEventRankCommand() = default;
    ClaimAllianceEventRankCommand(std::string eventId, int32_t rankId);
    std::string id() const override { return "claimallianceeventrank"; }

    std::string allianceEventId;
};

}  // namespace Kelvo::Alliances
