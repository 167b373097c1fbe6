#pragma once

namespace Kelvo::Local {

struct EndpointCall;

/// The running event cycles with their events and favoured heroes, as a reply's "eventCycles": every player-data
/// reply carries them, and so does a mission's end that turned the player's day.
struct EventCyclesReply {
    static void Add(EndpointCall& call);
};

}  // namespace Kelvo::Local
