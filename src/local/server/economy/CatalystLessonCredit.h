#pragma once
#include <cstdint>
#include <string>

#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The catalyst lab's lesson hands the player the first-tier catalysts of one fusion, so that the lesson's
/// fusion can be made. The server grants them with the fusion the lesson marks, while the lesson is not done, once
/// for each account, and only catalysts of the first tier, which are all the lesson ever hands out.
class CatalystLessonCredit {
public:
    /// The lesson's catalysts of `source` still due to the player; 0 when none are.
    static int32_t Due(EndpointCall& call, const std::string& source);
    /// Records that the lesson's catalysts were granted, with the fusion that brought them.
    static void Granted(EndpointCall& call);
};

}  // namespace Kelvo::Local
