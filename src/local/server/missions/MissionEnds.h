#pragma once
#include <cstdint>
#include <initializer_list>

namespace Kelvo::Local {

struct EndpointCall;
class MissionRewards;

/// What the end of every kind of mission does alike: the enemy kinds the game introduced during it are merged into
/// the player's set, and the reply carries the rewards, whether the player's day changed since the start and the
/// player data the client takes.
class MissionEnds {
public:
    static void StoreIntroductions(EndpointCall& call);
    /// The reply of an end that started at `started`. The client adds the rewards and its own counts itself, so
    /// only the sections named in `sections` come back, unless the day changed or the client asked for new data:
    /// then the client grants nothing and takes every section afresh.
    static void Reply(EndpointCall& call, const MissionRewards& rewards, int64_t started,
                      std::initializer_list<const char*> sections);
};

}  // namespace Kelvo::Local
