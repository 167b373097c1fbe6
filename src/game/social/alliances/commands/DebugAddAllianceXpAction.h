#pragma once
#include <cstdint>
#include <string>

#include "framework/server/alliance/AllianceServerActions.h"

namespace Kelvo {

/// A developer's grant of experience to an alliance; a server without its developer settings does not serve it.
class DebugAddAllianceXpAction : public Tarnwick::Core::AllianceServerAction {
public:
    DebugAddAllianceXpAction(int64_t xp, std::string allianceId) : AllianceServerActionOf("debugaddalliancexp") {
        Set("xp", std::to_string(xp));
        Set("allianceId", std::move(allianceId));
    }
};

}  // namespace Kelvo
