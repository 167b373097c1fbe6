#include "local/server/alliances/AllianceMembership.h"

// The player's alliance record, with rank and join time from the roster; the empty record, with its empty titan and
// task states, before any alliance.
namespace Kelvo::Local {

namespace {

struct AlliancePlayerSection {
    AlliancePlayerSection() {
        ServerEndpoints::AddSection("alliancePlayerData", [](EndpointCall& call, Engine::Json& playerData) {
            playerData["alliancePlayerData"] = AllianceMembership::PlayerRecord(call);
        });
    }
} alliancePlayerSection;

}  // namespace

}  // namespace Kelvo::Local
