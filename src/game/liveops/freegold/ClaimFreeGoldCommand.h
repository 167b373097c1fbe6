#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Kelvo {

/// A free gold claim, buffered with the next command batch. The server pays the gold of its own table, once per
/// interval and within the day's limit; the posted amount is only what the player was shown.
class ClaimFreeGoldCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimFreeGoldCommand>& type) {
        type.Name("Kelvo::ClaimFreeGoldCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimFreeGoldCommand() = default;
    explicit ClaimFreeGoldCommand(int32_t amount);
    std::string id() const override { return "claimfreegold"; }
};

}  // namespace Kelvo
