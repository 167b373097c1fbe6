#include "local/server/ServerEndpoints.h"

// The requests of features whose server side is not open yet: the alien gifts. Each is
// refused with an error, never a false success, after the command batches it carries were applied, so that the player's
// other changes are not held back by it.
namespace Kelvo::Local {

namespace {

struct ClosedFeature {
    const char* endpoint;
    const char* feature;
};

constexpr ClosedFeature kClosed[] = {
    {"openaliengift", "the alien gifts"},
    {"claimaliengift", "the alien gifts"},
};

const bool g_Registered = [] {
    for (const ClosedFeature& closed : kClosed)
        ServerEndpoints::AddEndpoint(closed.endpoint, [feature = std::string(closed.feature)](EndpointCall& call) {
            call.reply["error"] = feature + " is not open on this server";
            return ResultCode::UnknownEndpoint;
        });
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
