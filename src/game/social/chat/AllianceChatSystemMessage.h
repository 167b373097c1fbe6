#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// The kind of an alliance chat message ("t"): 0 is a player's line, every other kind is written by the server.
enum class AllianceChatSystemMessage : int32_t {
    NormalMessage = 0,
    AllianceCreated = 1,
    AllianceReachedLevel = 2,
    PlayerJoinedAlliance = 3,
    PlayerLeftAlliance = 4,
    PlayerWasAcceptedToAlliance = 5,
    PlayerWasPromoted = 6,
    PlayerWasDemoted = 7,
    PlayerWasKicked = 8,
    PlayerSubmittedPower = 9,
    PlayerWasAutoKicked = 10,
    PlayerWasKickedByCst = 11,
    TitanSpawned = 12,
    PlayerWasAcceptedToAllianceByCst = 13,
    TitanKilled = 14,
    TitanEscaped = 15,
};
inline void Describe(Engine::EnumType<AllianceChatSystemMessage>& type) {
    KELVO_ENUM_VALUES(type, AllianceChatSystemMessage, NormalMessage, AllianceCreated, AllianceReachedLevel,
                      PlayerJoinedAlliance, PlayerLeftAlliance, PlayerWasAcceptedToAlliance, PlayerWasPromoted,
                      PlayerWasDemoted, PlayerWasKicked, PlayerSubmittedPower, PlayerWasAutoKicked,
                      PlayerWasKickedByCst, TitanSpawned, PlayerWasAcceptedToAllianceByCst, TitanKilled, TitanEscaped);
}

}  // namespace Kelvo
