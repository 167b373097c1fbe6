#pragma once
#include <cstdint>

namespace Kelvo::Local {

struct EndpointCall;

/// An operator's mark of campaign missions as won on Normal with all three stars, for an account that starts late
/// in the campaign. With their rewards, each mission not yet won also grants one roll of its reward set and of its
/// first-win set, so that the account holds the gold, cards and experience a player would have by then.
class OperatorWins {
public:
    static void Mark(EndpointCall& call, int64_t from, int64_t to, bool withRewards);
};

}  // namespace Kelvo::Local
