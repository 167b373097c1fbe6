#include "game/social/alliances/store/AllianceStoreButton.h"

#include <utility>

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/store/AllianceStore.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceStoreButton);

void AllianceStoreButton::Describe(Engine::Type<AllianceStoreButton>& type) {
    type.Name("Kelvo::Alliances::AllianceStoreButton").Base<TokenStoreButton>();
}

void AllianceStoreButton::Construct(Engine::Optional<Engine::Ref<AllianceStore>> store,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Store = std::move(store.value);
    UseServices(std::move(wallet.value), std::move(dialogCache.value), std::move(guiModule.value),
                std::move(menu.value));
}

Engine::Ref<IStoreData> AllianceStoreButton::storeData() const {
    return m_Store ? Engine::Ref<IStoreData>(m_Store.get()) : Engine::Ref<IStoreData>();
}

bool AllianceStoreButton::IsClosed() const { return !m_Store || !m_Store->isAccessible(); }

}  // namespace Kelvo::Alliances
