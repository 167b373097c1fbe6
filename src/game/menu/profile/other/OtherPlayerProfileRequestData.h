#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Whose profile a list opens: the player's id for the server, the name shown while it loads, and the squads the
/// opener asks to see.
class OtherPlayerProfileRequestData : public Engine::Object {
public:
    static void Describe(Engine::Type<OtherPlayerProfileRequestData>& type) {
        type.Name("Kelvo::OtherPlayerProfileRequestData");
    }
    OtherPlayerProfileRequestData() = default;
    OtherPlayerProfileRequestData(std::string playerId, std::string playerName)
        : id(std::move(playerId)), name(std::move(playerName)) {}

    std::string id;
    std::string name;
    bool showArena = false;
    bool showHolidayArena = false;
};

}  // namespace Kelvo
