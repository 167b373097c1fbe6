/*
 * Connects the shared token store button to the dark zone's store. Construct keeps the zone's
 * manager and passes the other services to the base; storeData then looks the store up afresh on
 * each call, and IsClosed builds on that result.
 */
#include "game/modes/zones/dark-zone/DarkZoneStoreButton.h"

#include <utility>

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStoreButton);

void DarkZoneStoreButton::Describe(Engine::Type<DarkZoneStoreButton>& type) {
    type.Name("Kelvo::DarkZoneStoreButton").Base<TokenStoreButton>();
}

void DarkZoneStoreButton::Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DarkZone = std::move(darkZone.value);
    UseServices(std::move(wallet.value), std::move(dialogCache.value), std::move(guiModule.value),
                std::move(menu.value));
}

// Returns an empty reference while the manager or its data is absent, so callers must check it.
Engine::Ref<IStoreData> DarkZoneStoreButton::storeData() const {
    const auto& data = m_DarkZone ? m_DarkZone->data() : nullptr;
    return data ? data.As<IStoreData>() : Engine::Ref<IStoreData>();
}

// A store that cannot be found counts as closed, just like one that is not accessible yet.
bool DarkZoneStoreButton::IsClosed() const {
    const auto store = storeData();
    return !store || !store->isAccessible();
}

}  // namespace Kelvo
