#include "game/start/data/GetKelvoDataServerAction.h"

#include <string>

#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"

namespace Kelvo {

KELVO_REGISTER(GetKelvoDataResult);

GetKelvoDataServerAction::GetKelvoDataServerAction(
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
    Engine::Ref<Tarnwick::Core::ServerModule> serverModule, int32_t offlineSoftCurrency)
    : GetDataServerActionNew(std::move(configurationsModule), std::move(persistenceModule), std::move(serverModule)) {
    if (offlineSoftCurrency > 0) postData["offlineSoftCurrency"] = std::to_string(offlineSoftCurrency);
}

}  // namespace Kelvo
