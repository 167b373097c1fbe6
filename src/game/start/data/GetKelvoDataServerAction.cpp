/*
 * Builds the player-data request, adding the offline earnings to claim, if there are any, to the
 * post data the base action provides.
 */
#include "game/start/data/GetKelvoDataServerAction.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/modes/offline/OfflineManager.h"

namespace Kelvo {

KELVO_REGISTER(GetKelvoDataResult);

// The persistence module is copied to the base, not moved, because the body still loads from it.
GetKelvoDataServerAction::GetKelvoDataServerAction(
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
    Engine::Ref<Tarnwick::Core::ServerModule> serverModule, int32_t offlineSoftCurrency)
    : GetDataServerActionNew(std::move(configurationsModule), persistenceModule, std::move(serverModule)) {
    // Zero or less sends neither offline field.
    if (offlineSoftCurrency <= 0) return;
    postData["offlineSoftCurrency"] = std::to_string(offlineSoftCurrency);
    // The claim the device keeps for these bucks names them, so that a repeat is not credited twice.
    try {
        // The amount is already in the post data, so a record that fails to load costs only the
        // claim id and the request is still built.
        const auto kept = persistenceModule->Load<OfflineManager::OfflineCachedData>(OfflineManager::kCachedDataKey);
        const std::string claimId = kept->ClaimIdFor(offlineSoftCurrency);
        if (!claimId.empty()) postData["offlineClaimId"] = claimId;
    } catch (const std::exception& error) {
        Engine::Log::Error("GetKelvoDataServerAction: the stored offline record does not read: {}", error.what());
    }
}

}  // namespace Kelvo
