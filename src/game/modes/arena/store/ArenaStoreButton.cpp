#include "game/modes/arena/store/ArenaStoreButton.h"

#include <utility>

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/store/ArenaStore.h"

namespace Kelvo {

KELVO_REGISTER(ArenaStoreButton);

void ArenaStoreButton::Describe(Engine::Type<ArenaStoreButton>& type) {
    type.Name("Kelvo::ArenaStoreButton").Base<TokenStoreButton>();
}

void ArenaStoreButton::Construct(Engine::Optional<Engine::Ref<ArenaStore>> store,
                                 Engine::Optional<Engine::Ref<Wallet>> wallet,
                                 Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Store = std::move(store.value);
    UseServices(std::move(wallet.value), std::move(dialogCache.value), std::move(guiModule.value),
                std::move(menu.value));
}

Engine::Ref<IStoreData> ArenaStoreButton::storeData() const {
    return m_Store ? Engine::Ref<IStoreData>(m_Store.get()) : Engine::Ref<IStoreData>();
}

bool ArenaStoreButton::IsClosed() const { return !m_Store || !m_Store->isAccessible(); }

}  // namespace Kelvo
