#pragma once

namespace Kelvo::Local {

struct EndpointCall;

/// The soft currency a player earned in offline play, which the player-data request brings along when the
/// player comes back online.
class OfflineEarnings {
public:
    /// Grants the request's "offlineSoftCurrency" when it is a whole number above 0; nothing otherwise. A request
    /// that names its claim in "offlineClaimId" is granted once: the game sends the same claim again when it never
    /// heard the answer, and the repeat succeeds without a second credit.
    static void Credit(EndpointCall& call);
};

}  // namespace Kelvo::Local
