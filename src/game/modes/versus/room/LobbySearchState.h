#pragma once
#include <cstdint>

namespace Kelvo::PVP {

/// How far the search for a match has come.
enum class LobbySearchState : int32_t {
    Searching = 0,
    OpponentFound = 1,
    ConnectedToDravik = 2,
    BothPlayersConnectedToDravik = 3,
    Ready = 4,
    Playing = 5,
    Disconnected = 6,
};

}  // namespace Kelvo::PVP
