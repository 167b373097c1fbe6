#pragma once
#include <string>

namespace Kelvo {

/// A versus match: the player against another player or a bot, racing to a number of kills.
class IPlayerVsPlayerMission {
public:
    virtual ~IPlayerVsPlayerMission() = default;
    /// The player died to the zombies, rather than being beaten to the kills.
    virtual bool playerWasKilled() const = 0;
    virtual std::string opponentName() const = 0;
};

}  // namespace Kelvo
