#pragma once

namespace Kelvo::Local {

struct EndpointCall;

/// The configuration parts of the server's replies. The requests carry the client's cached "variant" and
/// "timestamp"; the player-data request also "sheetNames", "sendOnlyDiffSheets" and "requestedVariant".
class ConfigurationReply {
public:
    /// Adds "sheets" (the listed sheets that changed after the posted timestamp with all their rows; every one
    /// of them for timestamp 0, another variant or a request for all) and "configuration" (the served variant,
    /// each listed sheet's version, the configuration's version and the request's client version).
    static void AddSheets(EndpointCall& call);
    /// Whether the client's configuration is older than the server's.
    static bool ReDownloadConfigs(EndpointCall& call);
};

}  // namespace Kelvo::Local
