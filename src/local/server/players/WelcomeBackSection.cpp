/*
 * Registers the stored section "welcomeBack" at program start.
 */
#include "game/model/records/core/WelcomeBackDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Returning-player rewards: none waiting.
namespace Kelvo::Local {

namespace {

Engine::Json StartingWelcomeBack(const EndpointCall&) {
    WelcomeBackDataRaw record;
    // Gives the member an empty value, so that it is present rather than unset.
    record.unclaimedRewards.emplace();
    return RecordJson(record);
}

const StoredSection welcomeBackSection("welcomeBack", StartingWelcomeBack);

}  // namespace

}  // namespace Kelvo::Local
