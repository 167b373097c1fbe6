/*
 * Answers two kinds of relay path from the text after the prefix: the region list at once, and a
 * ping only after blocking the calling thread for the region's delay.
 */
#include "local/server/relay/RelayRequests.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/data/Json.h"
#include "local/server/relay/RelayHub.h"

namespace Kelvo::Local {

std::optional<FormReply> RelayRequest(const RelayHub& hub, std::string_view path) {
    // The path must already begin with the prefix: substr cuts by length alone and throws when the
    // path is shorter.
    const std::string_view rest = path.substr(kRelayPrefix.size());
    if (rest == "regions") {
        Engine::Json regions = Engine::Json::Array();
        for (const std::string& region : RelayHub::Regions()) regions.Add(region);
        return FormReply{200, regions.Dump()};
    }
    constexpr std::string_view kPing = "ping/";
    if (!rest.starts_with(kPing)) return std::nullopt;
    const std::string region(rest.substr(kPing.size()));
    const std::optional<int> ping = hub.Ping(region);
    // An unknown region is answered before the wait below, which needs a value.
    if (!ping) return FormReply{404, R"({"message":"no such region","path":""})"};
    // The ping target stands for a data centre that far away.
    std::this_thread::sleep_for(std::chrono::milliseconds(*ping));
    Engine::Json reply = Engine::Json::Object();
    reply["region"] = region;
    return FormReply{200, reply.Dump()};
}

}  // namespace Kelvo::Local
