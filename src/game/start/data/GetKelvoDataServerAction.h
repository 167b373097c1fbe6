#pragma once
#include <cstdint>

#include "framework/server/requests/GetDataServerActionNew.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace Kelvo {

/// The "getplayerdata" request: the whole player state with the changed configuration sheets. Offline play's
/// earnings ride along when there are any.
class GetKelvoDataServerAction : public Tarnwick::Core::GetDataServerActionNew<GetKelvoDataResult> {
public:
    static void Describe(Engine::Type<GetKelvoDataServerAction>& type) {
        type.Name("Kelvo::GetKelvoDataServerAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetKelvoDataServerAction(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                             Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                             Engine::Ref<Tarnwick::Core::ServerModule> serverModule, int32_t offlineSoftCurrency);
};

}  // namespace Kelvo
