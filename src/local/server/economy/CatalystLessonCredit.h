#pragma once
#include <cstdint>
#include <string>

#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The catalyst lab's lesson hands the player the first-tier catalysts of one fusion, so that the lesson's
/// fusion can be made. The server grants them with the first fusion after the lesson handed them out, whichever
/// catalyst that fusion spends, while the lesson is not done, once for each account, and only of a kind that the
/// lesson hands out by the server's own records: the first-tier catalyst of the element of a hero the player
/// has ascended.
class CatalystLessonCredit {
public:
    /// The lesson's catalysts of `catalyst` still due to the player; 0 when none are.
    static int32_t Due(EndpointCall& call, const std::string& catalyst);
    /// Records that the lesson's catalysts were granted, with the fusion that brought them.
    static void Granted(EndpointCall& call);
};

}  // namespace Kelvo::Local
