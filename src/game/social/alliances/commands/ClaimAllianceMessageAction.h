#pragma once
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Kelvo::Alliances {

/// Claims the rewards of an inbox message that holds alliance experience, which the server adds to the alliance.
class ClaimAllianceMessageAction : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimAllianceMessageAction>& type) {
        type.Name("Kelvo::Alliances::ClaimAllianceMessageAction").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimAllianceMessageAction() = default;
    explicit ClaimAllianceMessageAction(const std::string& messageId) { postData["messageId"] = messageId; }
    std::string id() const override { return "claimalliancemessage"; }
};

}  // namespace Kelvo::Alliances
